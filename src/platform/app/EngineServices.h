#pragma once
#include <string>

#include "platform/app/AppOptions.h"

namespace pf {

class Runtime;
class AppRunner;

// Puts the engine services into a runtime, in frame order: input, navigation, physics, UI,
// animation, rendering, audio. A windowed run opens the GL window and the sound device (silence,
// with one log line, where there is none); a headless run uses the null renderer, silent or
// recorded sound and scripted input.
class EngineServices {
public:
    // For the app: what the command line asks for. False with a message when the window cannot
    // be opened (the message suggests --headless).
    static bool Install(Runtime& runtime, const AppOptions& options, std::string& error);
    // For tests: every service with its headless backend, a scripted input source with no
    // script (push events to it), silent sound.
    static void InstallHeadless(Runtime& runtime);
    // Registers every engine component type with the component registry (idempotent).
    static void RegisterComponents();
    // Hooks the end-of-run outputs the options ask for (screenshot, recorded sound) into the runner;
    // one that cannot be written makes the run exit 1.
    static void AttachOutputs(AppRunner& runner, const AppOptions& options);
};

}  // namespace pf
