#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pf {

// Outcome of one file-system step: ok, or an error text for the log.
struct IoStatus {
    bool ok = true;
    std::string error;

    static IoStatus Ok() { return {}; }
    static IoStatus Fail(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

// What a path names.
enum class PathKind { Missing, File, Folder, Other };

// The few file operations the storage layer needs. The native implementation talks to the OS;
// tests wrap it to make any single step fail.
class FileSystem {
public:
    using Handle = int;

    virtual ~FileSystem() = default;

    // Missing also when a parent of the path is missing or not a folder; Other for devices, pipes,
    // sockets and paths that cannot be inspected.
    virtual PathKind KindOf(const std::string& path) = 0;
    // True when the path names an existing regular file.
    bool IsFile(const std::string& path) { return KindOf(path) == PathKind::File; }
    // Reads the whole file; refuses files above maxBytes without reading them.
    virtual IoStatus ReadFile(const std::string& path, std::size_t maxBytes,
                              std::vector<std::uint8_t>& out) = 0;
    // Creates the folder and any missing parents.
    virtual IoStatus CreateFolders(const std::string& path) = 0;
    // Creates a new file for writing whose name is `prefix` followed by a suffix that no other
    // file in the folder has, even while other threads or processes do the same; `path` gets
    // the name.
    virtual IoStatus CreateUnique(const std::string& prefix, std::string& path, Handle& handle) = 0;
    // Writes up to size bytes; `written` says how many went (a short write is not an error).
    virtual IoStatus Write(Handle handle, const std::uint8_t* data, std::size_t size,
                           std::size_t& written) = 0;
    // Pushes the file's data to the storage device.
    virtual IoStatus Flush(Handle handle) = 0;
    virtual IoStatus Close(Handle handle) = 0;
    // Replaces `to` by `from` in one step.
    virtual IoStatus Rename(const std::string& from, const std::string& to) = 0;
    virtual IoStatus Remove(const std::string& path) = 0;
    // Makes a rename in the folder durable; best effort.
    virtual void SyncFolder(const std::string& path) = 0;

    // The operating system's file system.
    static FileSystem& Native();
};

}  // namespace pf
