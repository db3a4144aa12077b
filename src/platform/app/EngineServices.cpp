/*
 * Assembles the engine for a run: it registers the component types, then adds input, world,
 * render, UI, animation and audio services to the Runtime in a fixed order. The command line
 * options choose between the headless and the window variants of input, rendering and sound.
 * AttachOutputs is separate: it hooks the screenshot and the sound file onto the AppRunner, to be
 * written after the last frame.
 */
#include "platform/app/EngineServices.h"

#include "platform/anim/AnimModule.h"
#include "platform/app/AppRunner.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/LoopbackAudioBackend.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/input/ScriptedWindowInputSource.h"
#include "platform/input/SdlInputSource.h"
#include "platform/log/Log.h"
#include "platform/nav/NavComponents.h"
#include "platform/nav/NavWorld.h"
#include "platform/runtime/Runtime.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/RegisterRenderComponents.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/GlRenderSystem.h"
#include "platform/ui/RegisterUiComponents.h"
#include "platform/ui/UiSystem.h"

namespace pf {
namespace {

InputOptions InputOptionsOf(const AppOptions& o) {
    InputOptions io;
    io.mode = o.inputMode;
    io.mouseAsTouch = o.mouseAsTouch;
    return io;
}

// Without a script file this still gives a source of the window's size, which a headless run or
// one with codeInput set uses in place of a device.
std::unique_ptr<ScriptedInputSource> ScriptOf(const AppOptions& o) {
    if (o.inputScript.empty()) return std::make_unique<ScriptedInputSource>(o.width, o.height);
    return ScriptedInputSource::FromFile(o.inputScript, o.width, o.height);
}

std::unique_ptr<InputSource> HeadlessInput(const AppOptions& o) { return ScriptOf(o); }

// A window's own input, or a script that plays in the window (screenshots of scripted play).
std::unique_ptr<InputSource> WindowInput(const AppOptions& o, SdlInputSource*& window) {
    auto sdl = std::make_unique<SdlInputSource>();
    // Taken before the move below. The pointer does not own the source and stays good only while
    // the returned input, or the wrapper around it, is alive.
    window = sdl.get();
    if (o.inputScript.empty() && !o.codeInput) return sdl;
    return std::make_unique<ScriptedWindowInputSource>(std::move(sdl), ScriptOf(o));
}

std::unique_ptr<AudioBackend> AudioFor(const AppOptions& o) {
    // Checked before headless, so a run that records its sound gets the loopback backend with or
    // without a window.
    if (!o.audioOut.empty()) return MakeAudioBackend(AudioBackendKind::Loopback);
    return MakeAudioBackend(o.headless ? AudioBackendKind::Null : AudioBackendKind::Device);
}

// Navigation goes before physics so that touches are judged where the agents stand after a step.
void AddWorldServices(Runtime& rt) {
    rt.AddSubsystem(std::make_unique<NavWorld>());
    rt.AddSubsystem(std::make_unique<PhysicsWorld>());
}

// In desktop mode a mouse press stands in for a tap: the object under the cursor, seen from the
// main camera.
SceneObject* PickUnderCursor(Vec2 screenPoint) {
    // Without a main camera or a physics world nothing is picked, which the caller sees as null.
    Camera* camera = Camera::main();
    PhysicsWorld* physics = PhysicsWorld::Current();
    if (!camera || !physics) return nullptr;
    Ray ray = camera->ScreenPointToRay(screenPoint);
    RaycastHit hit;
    // The far clip plane is the ray's length limit, so the pick does not reach past the camera's
    // far distance.
    if (!physics->Raycast(ray.origin, ray.direction, camera->farClipPlane, hit)) return nullptr;
    return hit.object.get();
}

// UI and animation come after the world services, so that the UI paints over the cameras.
void AddPresentationServices(Runtime& rt) {
    UiSystem& ui = rt.AddSubsystem(std::make_unique<UiSystem>());
    ui.events().SetWorldPicker(&PickUnderCursor);
    InstallAnimation(rt);
}

}  // namespace

void EngineServices::RegisterComponents() {
    RegisterPhysicsComponents();
    RegisterNavComponents();
    RegisterRenderComponents();
    RegisterAudioComponents();
    RegisterUiComponents();
    RegisterAnimComponents();
}

// Only the window branch can fail, when no GL renderer can be made; error is handed to
// AddGlRenderSystem for the reason. The input and world services added before that stay in the
// Runtime, so the caller should give the run up, as AppRunner::Run does.
bool EngineServices::Install(Runtime& rt, const AppOptions& o, std::string& error) {
    RegisterComponents();
    if (o.headless) {
        rt.AddSubsystem(std::make_unique<Input>(HeadlessInput(o), InputOptionsOf(o)));
        AddWorldServices(rt);
        RenderSystem::AddHeadless(rt, IVec2(o.width, o.height), TexturePixels::SizeOnly);  // nothing is drawn
        AddPresentationServices(rt);
    } else {
        SdlInputSource* window = nullptr;
        rt.AddSubsystem(std::make_unique<Input>(WindowInput(o, window), InputOptionsOf(o)));
        AddWorldServices(rt);
        WindowOptions wo;
        wo.width = o.width;
        wo.height = o.height;
        RenderSystem* render = AddGlRenderSystem(rt, wo, error);
        if (!render) return false;
        // The input source is made before any window exists, so it gets the handle once the
        // renderer has one. This reaches the SDL source even when a script wraps it.
        window->SetWindow(static_cast<SDL_Window*>(render->nativeWindow()));
        AddPresentationServices(rt);
    }
    InstallAudio(rt, AudioFor(o));
    return true;
}

// Runs on the default options: 1280 by 720, no script and the null audio backend. The result is
// ignored because the headless branch has no failing return.
void EngineServices::InstallHeadless(Runtime& rt) {
    AppOptions o;
    o.headless = true;
    std::string error;
    Install(rt, o, error);
}

void EngineServices::AttachOutputs(AppRunner& runner, const AppOptions& o) {
    // An output asked for and not written fails the run (exit status 1), as a trace does.
    if (!o.screenshot.empty()) {
        // The path is copied because the observer runs long after this call, when the options may
        // be gone. The runner is held by reference, as it owns the observer. Run reads the failure
        // flag after the shutdown observers, so MarkFailed here still changes the exit status.
        runner.AddShutdownObserver([&runner, path = o.screenshot](Runtime&) {
            RenderSystem* render = RenderSystem::Current();
            if (!render || render->headless()) {
                Log::Error("A screenshot needs a window: run without --headless (under Xvfb on a machine with no display)");
                runner.MarkFailed();
            } else if (!render->SaveScreenshot(path)) {
                runner.MarkFailed();  // the reason is logged
            }
        });
    }
    if (!o.audioOut.empty()) {
        runner.AddShutdownObserver([&runner, path = o.audioOut](Runtime&) {
            AudioSystem* audio = AudioSystem::Current();
            // AudioFor asked for a loopback backend, but the system may hold another kind. The
            // cast then gives null, as a missing audio system does, and both count as a failed
            // output.
            auto* loopback = audio ? dynamic_cast<LoopbackAudioBackend*>(&audio->backend()) : nullptr;
            std::string error;
            if (!loopback) {
                Log::Error("The sound could not be recorded: this machine's OpenAL has no loopback mixing");
                runner.MarkFailed();
            } else if (!loopback->WriteWav(path, error)) {
                Log::Error("The sound could not be written to " + path + ": " + error);
                runner.MarkFailed();
            }
        });
    }
}

}  // namespace pf
