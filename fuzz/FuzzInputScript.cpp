// libFuzzer target: any bytes as an input script, played into the input state (see
// ScriptFuzzRig.h). Built with the float-to-int check, so a number that slips through the reader
// into an int conversion is a report. Stops on a crash, a sanitizer report, or a state the game
// could not use (a NaN position, a stick beyond -1..1, an empty screen).
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "ScriptFuzzRig.h"
#include "platform/log/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (pf::Log::SetEchoToStderr(false), true);
    (void)quiet;
    const std::string broken = pf::fuzz::PlayScript(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "input state broken: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
