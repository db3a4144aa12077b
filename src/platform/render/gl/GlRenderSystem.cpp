/*
 * Starts the renderer in order of ownership: the window goes into the backend, and the backend
 * into the render system. Both can fail, so the screen size, asset loaders and subsystem are set
 * only after both exist.
 */
#include "platform/render/gl/GlRenderSystem.h"

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/render/Screen.h"
#include "platform/render/gl/GlRenderBackend.h"

namespace pf {

RenderSystem* AddGlRenderSystem(Runtime& runtime, const WindowOptions& options, std::string& error) {
    auto window = Window::Create(options, error);
    if (!window) {
        Log::Error(error);
        return nullptr;
    }
    // Fetched before the move below leaves `window` empty. The backend keeps owning the window
    // behind it.
    SDL_Window* native = window->sdlWindow();
    auto backend = gl::GlRenderBackend::Create(std::move(window), runtime.assetDir() / "shaders", error);
    if (!backend) {
        error = "The renderer cannot start: " + error + ". Run the game with --headless to play without a window.";
        Log::Error(error);
        return nullptr;
    }
    const IVec2 size = backend->window().drawableSize();
    Screen::SetSize(size.x, size.y);
    RenderSystem::RegisterAssetLoaders(runtime.assets());
    auto& rs = runtime.AddSubsystem(std::make_unique<RenderSystem>(std::move(backend)));
    rs.SetNativeWindow(native);
    return &rs;
}

}  // namespace pf
