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
// flushed and then renamed over the target, and the folder is flushed after the rename. The
// folder is created when missing. Every call has its own temporary file, so writers of one path
// at the same time (threads or processes) each leave one whole file and the last rename wins.
// Logs nothing; the caller reports the returned error.
IoStatus WriteFileAtomically(FileSystem& fs, const std::string& path,
                             std::span<const std::uint8_t> bytes);

// What the names of the temporary files for `path` start with.
std::string AtomicTempPrefix(const std::string& path);

}  // namespace pf
