#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/storage/FileSystem.h"

namespace pf {

// Bytes go to the device in pieces of this size, so a long file takes several writes.
inline constexpr std::size_t kAtomicWriteChunk = 4096;

// Creates or replaces `path` so that a failure at any step, or a crash, leaves either the old
// file or the complete new one: the bytes go to a temporary file in the same folder, which is
// flushed and then renamed over the target. The folder is created when missing. Logs nothing;
// the caller reports the returned error.
IoStatus WriteFileAtomically(FileSystem& fs, const std::string& path,
                             std::span<const std::uint8_t> bytes);

// The temporary file WriteFileAtomically uses for `path`.
std::string AtomicTempPath(const std::string& path);

}  // namespace pf
