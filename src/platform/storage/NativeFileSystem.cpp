/*
 * Implements the file operations with POSIX calls and turns a failing errno into status text.
 * Reading and writing repeat calls interrupted by a signal, and file creation relies on the kernel
 * to refuse a name that exists. Handles are plain descriptors: CreateUnique hands one out and the
 * caller must give it back to Close, while descriptors opened and used within one method are
 * closed by a guard.
 */
#include "platform/storage/NativeFileSystem.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pf {
namespace {

// Must come right after the failing call, as later calls may overwrite errno.
IoStatus Errno(const std::string& what) {
    return IoStatus::Fail(what + ": " + std::strerror(errno));
}

// Closes a descriptor on every path out of a function.
struct FdGuard {
    int fd;
    ~FdGuard() {
        // A negative value means the open failed and there is nothing to close.
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

FileSystem& FileSystem::Native() {
    static NativeFileSystem native;
    return native;
}

PathKind NativeFileSystem::KindOf(const std::string& path) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts as a file. Errors such as a
    // denied permission give Other, since the path may well exist.
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::Other;
    if (S_ISREG(st.st_mode)) return PathKind::File;
    if (S_ISDIR(st.st_mode)) return PathKind::Folder;
    return PathKind::Other;
}

IoStatus NativeFileSystem::ReadFile(const std::string& path, std::size_t maxBytes,
                                    std::vector<std::uint8_t>& out) {
    // Non-blocking, so that opening a named pipe returns at once and is refused below; the flag
    // does not change how a regular file reads.
    FdGuard f{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (f.fd < 0) return Errno("cannot open " + path);
    struct stat st {};
    // Asks the open descriptor, not the path, so the type and size belong to the file being read
    // even if the path is replaced meanwhile.
    if (::fstat(f.fd, &st) != 0) return Errno("cannot inspect " + path);
    if (!S_ISREG(st.st_mode)) return IoStatus::Fail(path + " is not a regular file");
    // Checked before the buffer is sized, so a huge file costs no memory.
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes)
        return IoStatus::Fail(path + " is too large (" + std::to_string(st.st_size) + " bytes)");
    out.clear();
    out.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    // One read may return less than asked, so it goes on until the size seen above is reached;
    // bytes appended later are not read.
    while (got < out.size()) {
        ssize_t n = ::read(f.fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Errno("cannot read " + path);
        if (n == 0) break;  // the file shrank while we read it
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    return IoStatus::Ok();
}

IoStatus NativeFileSystem::CreateFolders(const std::string& path) {
    std::string partial;
    std::size_t pos = 0;
    // Makes each prefix in turn: for "/a/b" the empty part before the first slash is skipped, then
    // "/a" and "/a/b" are created.
    while (pos <= path.size()) {
        std::size_t next = path.find('/', pos);
        if (next == std::string::npos) next = path.size();
        partial = path.substr(0, next);
        pos = next + 1;
        if (partial.empty()) continue;
        // An existing name is fine here, also when another process has just created it.
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST)
            return Errno("cannot create folder " + partial);
    }
    struct stat st {};
    // EEXIST is reported for a plain file too, so only this check proves that the end result is a
    // folder.
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return IoStatus::Fail(path + " is not a folder");
    return IoStatus::Ok();
}

IoStatus NativeFileSystem::CreateUnique(const std::string& prefix, std::string& path, Handle& handle) {
    // The process id keeps processes apart, the counter keeps this process's threads apart and
    // the random part keeps hosts sharing a folder apart; O_EXCL settles any remaining clash.
    static const std::uint32_t salt = std::random_device{}();
    static std::atomic<std::uint32_t> counter{0};
    constexpr int kAttempts = 64;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        char suffix[48];
        // Process 4660, counter 5 and salt 255 give "1234-5-ff". The longest result, with a 64-bit
        // long, is 34 characters, which fits the buffer.
        std::snprintf(suffix, sizeof suffix, "%lx-%x-%x", static_cast<long>(::getpid()),
                      counter.fetch_add(1, std::memory_order_relaxed), salt);
        path = prefix + suffix;
        handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (handle >= 0) return IoStatus::Ok();
        // Only a taken name is worth another try with the next counter value; a missing folder or
        // denied permission would fail again.
        if (errno != EEXIST) return Errno("cannot create " + path);
    }
    return IoStatus::Fail("cannot find a free temporary name for " + prefix);
}

IoStatus NativeFileSystem::Write(Handle handle, const std::uint8_t* data, std::size_t size,
                                 std::size_t& written) {
    // Set first, so a failed call reports that nothing was written.
    written = 0;
    for (;;) {
        ssize_t n = ::write(handle, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Errno("write failed");
        // May be less than size; going on with the rest is up to the caller.
        written = static_cast<std::size_t>(n);
        return IoStatus::Ok();
    }
}

IoStatus NativeFileSystem::Flush(Handle handle) {
    if (::fsync(handle) != 0) return Errno("fsync failed");
    return IoStatus::Ok();
}

IoStatus NativeFileSystem::Close(Handle handle) {
    // Not repeated on failure: on Linux the descriptor is already released by then, and its number
    // may belong to a file another thread has opened.
    if (::close(handle) != 0) return Errno("close failed");
    return IoStatus::Ok();
}

IoStatus NativeFileSystem::Rename(const std::string& from, const std::string& to) {
    // rename works only within one file system, so the source should lie in the target's folder.
    if (::rename(from.c_str(), to.c_str()) != 0) return Errno("cannot rename " + from + " to " + to);
    return IoStatus::Ok();
}

IoStatus NativeFileSystem::Remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return Errno("cannot delete " + path);
    return IoStatus::Ok();
}

void NativeFileSystem::SyncFolder(const std::string& path) {
    // A folder can be opened only for reading, which is enough for fsync. Failures are dropped, as
    // the rename has already taken effect.
    FdGuard f{::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (f.fd >= 0) ::fsync(f.fd);
}

}  // namespace pf
