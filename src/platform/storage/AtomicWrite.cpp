/*
 * Writes a file by filling a uniquely named neighbour and renaming it over the target. The steps
 * share one status, so the first failure skips the later ones, and the temporary file is then
 * removed.
 */
#include "platform/storage/AtomicWrite.h"

#include <algorithm>

namespace pf {
namespace {

// "saves/a.dat" gives "saves", "a.dat" gives "." and "/a.dat" gives "/".
std::string FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

IoStatus WriteAll(FileSystem& fs, FileSystem::Handle h, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // 10000 bytes are offered as 4096, 4096 and 1808; after a short write the next piece
        // starts where that one stopped.
        std::size_t piece = std::min(kAtomicWriteChunk, bytes.size() - done);
        std::size_t written = 0;
        IoStatus st = fs.Write(h, bytes.data() + done, piece, written);
        if (!st) return st;
        // Zero would loop forever, and more than was offered would push the offset past the data.
        if (written == 0 || written > piece) return IoStatus::Fail("write made no progress");
        done += written;
    }
    return IoStatus::Ok();
}

}  // namespace

std::string AtomicTempPrefix(const std::string& path) { return path + ".tmp-"; }

IoStatus WriteFileAtomically(FileSystem& fs, const std::string& path,
                             std::span<const std::uint8_t> bytes) {
    const std::string folder = FolderOf(path);
    if (IoStatus st = fs.CreateFolders(folder); !st) return st;

    std::string temp;
    FileSystem::Handle h = -1;
    if (IoStatus st = fs.CreateUnique(AtomicTempPrefix(path), temp, h); !st) return st;

    IoStatus st = WriteAll(fs, h, bytes);
    if (st) st = fs.Flush(h);
    // Closed even after a failed write so the handle does not leak; its own error counts only if
    // nothing failed earlier.
    IoStatus closed = fs.Close(h);
    if (st && !closed) st = closed;
    if (st) st = fs.Rename(temp, path);
    if (!st) {
        fs.Remove(temp);  // the old file was never touched
        return st;
    }
    fs.SyncFolder(folder);
    return IoStatus::Ok();
}

}  // namespace pf
