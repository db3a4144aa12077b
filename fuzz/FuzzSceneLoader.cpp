// libFuzzer target: any bytes as a scene file, built by the real scene loader (templates,
// overrides, references, every kind of field) in a headless runtime and, when it loads, run for
// a frame. Stops on a crash, a sanitizer report, a hang, or a broken promise of the loader (see
// SceneFuzzRig.h: a scene that fails to load leaves the world as it was).
#include <cstdio>
#include <cstdlib>

#include "SceneFuzzRig.h"
#include "platform/log/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static pf::fuzz::SceneFuzzRig& rig = []() -> pf::fuzz::SceneFuzzRig& {
        pf::Log::SetEchoToStderr(false);
        static pf::fuzz::SceneFuzzRig made(RV_FUZZ_ROOT);
        return made;
    }();
    const std::string broken = rig.Run(data, size);
    if (!broken.empty()) {
        std::fprintf(stderr, "scene loader promise broken: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
