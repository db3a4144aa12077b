#pragma once
#include "platform/storage/FileSystem.h"

namespace pf {

// POSIX files: open/write/fsync/close/rename. Reads refuse anything but regular files without
// waiting on them (a named pipe never blocks a read).
class NativeFileSystem : public FileSystem {
public:
    PathKind KindOf(const std::string& path) override;
    IoStatus ReadFile(const std::string& path, std::size_t maxBytes,
                      std::vector<std::uint8_t>& out) override;
    IoStatus CreateFolders(const std::string& path) override;
    IoStatus CreateUnique(const std::string& prefix, std::string& path, Handle& handle) override;
    IoStatus Write(Handle handle, const std::uint8_t* data, std::size_t size,
                   std::size_t& written) override;
    IoStatus Flush(Handle handle) override;
    IoStatus Close(Handle handle) override;
    IoStatus Rename(const std::string& from, const std::string& to) override;
    IoStatus Remove(const std::string& path) override;
    void SyncFolder(const std::string& path) override;
};

}  // namespace pf
