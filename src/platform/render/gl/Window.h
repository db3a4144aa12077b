#pragma once
#include <memory>
#include <string>

#include "platform/math/Vec.h"

struct SDL_Window;

namespace pf {

struct WindowOptions {
    std::string title = "Ruveva";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    bool hidden = false;  // tests and benchmarks draw without showing a window
    bool vsync = true;
};

// The game's SDL window with its OpenGL 3.3 core context. Create() fails (with a message that
// suggests --headless) when there is no display or the driver cannot give GL 3.3; it never crashes.
class Window {
public:
    static std::unique_ptr<Window> Create(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdlWindow() const { return window_; }
    // The size of the drawable area in pixels.
    IVec2 drawableSize() const;
    void SwapBuffers();
    void SetTitle(const std::string& title);
    void SetVsync(bool on);
    // "4.5 (Core Profile) Mesa 22.3.6" and "llvmpipe (LLVM 15.0.6, 256 bits)".
    const std::string& glVersion() const { return version_; }
    const std::string& glRenderer() const { return renderer_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string version_;
    std::string renderer_;
};

}  // namespace pf
