#include "platform/app/EngineServices.h"

#include "platform/app/AppRunner.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/LoopbackAudioBackend.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/input/SdlInputSource.h"
#include "platform/log/Log.h"
#include "platform/object/Runtime.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RegisterRenderComponents.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/GlRenderSystem.h"

namespace pf {
namespace {

InputOptions InputOptionsOf(const AppOptions& o) {
    InputOptions io;
    io.mode = o.inputMode;
    io.mouseAsTouch = o.mouseAsTouch;
    return io;
}

std::unique_ptr<InputSource> HeadlessInput(const AppOptions& o) {
    if (o.inputScript.empty()) return std::make_unique<ScriptedInputSource>(o.width, o.height);
    return ScriptedInputSource::FromFile(o.inputScript);
}

std::unique_ptr<AudioBackend> AudioFor(const AppOptions& o) {
    if (!o.audioOut.empty()) return MakeAudioBackend(AudioBackendKind::Loopback);
    return MakeAudioBackend(o.headless ? AudioBackendKind::Null : AudioBackendKind::Device);
}

void AddWorldServices(Runtime& rt) { rt.AddSubsystem(std::make_unique<PhysicsWorld>()); }

}  // namespace

void EngineServices::RegisterComponents() {
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterAudioComponents();
}

bool EngineServices::Install(Runtime& rt, const AppOptions& o, std::string& error) {
    RegisterComponents();
    if (o.headless) {
        rt.AddSubsystem(std::make_unique<Input>(HeadlessInput(o), InputOptionsOf(o)));
        AddWorldServices(rt);
        RenderSystem::AddHeadless(rt, IVec2(o.width, o.height));
    } else {
        auto& input = rt.AddSubsystem(std::make_unique<Input>(std::make_unique<SdlInputSource>(), InputOptionsOf(o)));
        AddWorldServices(rt);
        WindowOptions wo;
        wo.width = o.width;
        wo.height = o.height;
        RenderSystem* render = AddGlRenderSystem(rt, wo, error);
        if (!render) return false;
        static_cast<SdlInputSource&>(input.source()).SetWindow(static_cast<SDL_Window*>(render->nativeWindow()));
    }
    InstallAudio(rt, AudioFor(o));
    return true;
}

void EngineServices::InstallHeadless(Runtime& rt) {
    AppOptions o;
    o.headless = true;
    std::string error;
    Install(rt, o, error);
}

void EngineServices::AttachOutputs(AppRunner& runner, const AppOptions& o) {
    if (!o.screenshot.empty()) {
        runner.AddShutdownObserver([path = o.screenshot](Runtime&) {
            RenderSystem* render = RenderSystem::Current();
            if (!render || render->headless()) {
                Log::Error("A screenshot needs a window: run without --headless (under Xvfb on a machine with no display)");
                return;
            }
            if (render->SaveScreenshot(path)) Log::Info("Screenshot written to " + path);
        });
    }
    if (!o.audioOut.empty()) {
        runner.AddShutdownObserver([path = o.audioOut](Runtime&) {
            AudioSystem* audio = AudioSystem::Current();
            auto* loopback = audio ? dynamic_cast<LoopbackAudioBackend*>(&audio->backend()) : nullptr;
            if (!loopback) {
                Log::Error("The sound could not be recorded: this machine's OpenAL has no loopback mixing");
                return;
            }
            std::string error;
            if (!loopback->WriteWav(path, error)) Log::Error("The sound could not be written to " + path + ": " + error);
        });
    }
}

}  // namespace pf
