#pragma once
#include <string>

#include "platform/storage/NativeFileSystem.h"

namespace testutil {

// The real file system, except that one chosen step fails (and writes may be cut short), so a
// test can check what each failure leaves behind.
class FaultyFileSystem : public pf::NativeFileSystem {
public:
    enum class Step { None, CreateFolders, Open, Write, Flush, Close, Rename };

    Step failAt = Step::None;
    int failWriteIndex = 0;        // with Step::Write: which write call fails (0 = first)
    std::size_t maxWriteBytes = 0; // when not 0, every write takes at most this many bytes
    int writeCalls = 0;

    pf::IoStatus CreateFolders(const std::string& path) override {
        if (failAt == Step::CreateFolders) return pf::IoStatus::Fail("injected folder failure");
        return NativeFileSystem::CreateFolders(path);
    }
    pf::IoStatus CreateUnique(const std::string& prefix, std::string& path, Handle& handle) override {
        if (failAt == Step::Open) return pf::IoStatus::Fail("injected open failure");
        return NativeFileSystem::CreateUnique(prefix, path, handle);
    }
    pf::IoStatus Write(Handle handle, const std::uint8_t* data, std::size_t size,
                       std::size_t& written) override {
        int index = writeCalls++;
        if (failAt == Step::Write && index == failWriteIndex)
            return pf::IoStatus::Fail("injected write failure");
        if (maxWriteBytes != 0 && size > maxWriteBytes) size = maxWriteBytes;
        return NativeFileSystem::Write(handle, data, size, written);
    }
    pf::IoStatus Flush(Handle handle) override {
        if (failAt == Step::Flush) return pf::IoStatus::Fail("injected flush failure");
        return NativeFileSystem::Flush(handle);
    }
    pf::IoStatus Close(Handle handle) override {
        pf::IoStatus st = NativeFileSystem::Close(handle);
        if (failAt == Step::Close) return pf::IoStatus::Fail("injected close failure");
        return st;
    }
    pf::IoStatus Rename(const std::string& from, const std::string& to) override {
        if (failAt == Step::Rename) return pf::IoStatus::Fail("injected rename failure");
        return NativeFileSystem::Rename(from, to);
    }
};

}  // namespace testutil
