// libFuzzer target: feeds any bytes to the save-file readers (binary and text) and stops on a
// crash, a sanitizer report, or a broken property (see SaveReaderProperties.h).
#include <cstdio>
#include <cstdlib>

#include "SaveReaderProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    if (!saveprops::CheckAll(std::span<const std::uint8_t>(data, size), why)) {
        std::fprintf(stderr, "save reader property broken: %s\n", why.c_str());
        std::abort();
    }
    return 0;
}
