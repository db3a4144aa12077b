/*
 * Turns single file names into paths under one root and passes the work to a FileSystem, with
 * writes going through the atomic writer. Names are checked before the disk is touched, and an
 * empty path is the sign for a refused name. Status errors from below become log lines here, and
 * callers get just a bool or an empty optional.
 */
#include "platform/storage/DataFolder.h"

#include "platform/log/Log.h"
#include "platform/storage/AtomicWrite.h"
#include "platform/storage/XdgFolders.h"

namespace pf {
namespace {

// Not owned: whoever sets a folder must reset this before destroying it.
DataFolder* g_current = nullptr;

// Without separators and the two dot names, a name cannot lead out of the root. A zero byte is
// refused because it would cut the path short in C calls.
bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\0') return false;
    return true;
}

// "/data//" becomes "/data", while a lone "/" is kept.
std::string WithoutTrailingSlash(std::string root) {
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    return root;
}

}  // namespace

DataFolder::DataFolder(std::string root, FileSystem& fs)
    : root_(WithoutTrailingSlash(std::move(root))), fs_(&fs) {}

std::string DataFolder::DefaultRoot() { return XdgDataHome() + "/ruveva"; }

DataFolder& DataFolder::Current() {
    if (g_current) return *g_current;
    // Built on the first call that finds no folder set and then kept, so the default root is
    // worked out once.
    static DataFolder fallback(DefaultRoot());
    return fallback;
}

DataFolder* DataFolder::SetCurrent(DataFolder* folder) {
    DataFolder* previous = g_current;
    g_current = folder;
    return previous;
}

std::string DataFolder::PathOf(std::string_view name) const {
    // Drops one slash only: "/gamesave.dat" passes as "gamesave.dat", but "//gamesave.dat" still
    // holds a slash and is refused.
    if (!name.empty() && name.front() == '/') name.remove_prefix(1);
    if (!IsPlainFileName(name)) return {};
    return root_ + "/" + std::string(name);
}

// The action is the verb in the log line, such as "read"; callers stop on the empty result without
// logging again.
std::string DataFolder::CheckedPath(std::string_view name, const char* action) const {
    std::string path = PathOf(name);
    if (path.empty())
        Log::Error(std::string("Cannot ") + action + " '" + std::string(name) +
                   "': not a file name inside the data folder");
    return path;
}

bool DataFolder::Exists(std::string_view name) const {
    // Uses PathOf rather than CheckedPath, so asking about a refused name gives false without a
    // log line.
    std::string path = PathOf(name);
    return !path.empty() && fs_->IsFile(path);
}

std::optional<std::vector<std::uint8_t>> DataFolder::Read(std::string_view name,
                                                          std::size_t maxBytes) const {
    std::string path = CheckedPath(name, "read");
    if (path.empty()) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    // Bytes read before a failure are dropped, so a caller does not see part of a file as a
    // result.
    if (IoStatus st = fs_->ReadFile(path, maxBytes, bytes); !st) {
        Log::Error("Could not read " + path + ": " + st.error);
        return std::nullopt;
    }
    return bytes;
}

bool DataFolder::Write(std::string_view name, std::span<const std::uint8_t> bytes) {
    std::string path = CheckedPath(name, "write");
    if (path.empty()) return false;
    if (IoStatus st = WriteFileAtomically(*fs_, path, bytes); !st) {
        Log::Error("Could not save " + path + " (the previous file is kept): " + st.error);
        return false;
    }
    return true;
}

bool DataFolder::Delete(std::string_view name) {
    std::string path = CheckedPath(name, "delete");
    if (path.empty()) return false;
    if (!fs_->IsFile(path)) return true;
    if (IoStatus st = fs_->Remove(path); !st) {
        Log::Error("Could not delete " + path + ": " + st.error);
        return false;
    }
    return true;
}

}  // namespace pf
