/*
 * Opens an SDL window with an OpenGL context and takes both down again. Creation goes step by step
 * from the video subsystem to the version check, and a failing step returns null with a message
 * while the destructor undoes the steps already taken. A flag tells other GL code whether the
 * context exists; it is raised right after creation and lowered before deletion.
 */
#include "platform/render/gl/Window.h"

#include <SDL.h>

#include <cstdio>

#include "platform/log/Log.h"
#include "platform/render/gl/GlApi.h"

namespace pf {
namespace {

constexpr const char* kHeadlessHint = " Run the game with --headless to play without a window.";

// Reads the leading numbers only: "4.5 (Core Profile)" gives 4 and 5. Null text or text without a
// leading version gives false.
bool ParseVersion(const char* text, int& major, int& minor) {
    return text && std::sscanf(text, "%d.%d", &major, &minor) == 2;
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("Cannot open a window: ") + SDL_GetError() + "." + kHeadlessHint;
        return nullptr;
    }
    // Made only once the video subsystem is up, because the destructor always quits it.
    std::unique_ptr<Window> w(new Window());
    // SDL uses these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->window_) {
        error = std::string("Cannot open a window: ") + SDL_GetError() + "." + kHeadlessHint;
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("OpenGL 3.3 is not available here: ") + SDL_GetError() + "." + kHeadlessHint;
        return nullptr;
    }
    gl::SetContextAlive(true);
    std::string loadError;
    if (!gl::LoadFunctions(loadError)) {
        error = "OpenGL 3.3 is not available here: " + loadError + "." + kHeadlessHint;
        return nullptr;
    }
    const char* version = reinterpret_cast<const char*>(gl::glGetString(GL_VERSION));
    int major = 0, minor = 0;
    // Compares versions as one number: 4.5 becomes 45 and passes, 3.2 becomes 32 and is refused.
    if (!ParseVersion(version, major, minor) || major * 10 + minor < 33) {
        error = std::string("OpenGL 3.3 is not available here (the driver offers ") + (version ? version : "none") +
                ")." + kHeadlessHint;
        return nullptr;
    }
    w->version_ = version;
    const char* renderer = reinterpret_cast<const char*>(gl::glGetString(GL_RENDERER));
    w->renderer_ = renderer ? renderer : "";
    w->SetVsync(options.vsync);
    Log::Info("OpenGL " + w->version_ + " on " + w->renderer_);
    return w;
}

Window::~Window() {
    if (context_) {
        // Lowered first, so objects that outlive the window skip deleting GL names that went with
        // the context.
        gl::SetContextAlive(false);
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

IVec2 Window::drawableSize() const {
    int w = 0, h = 0;
    // On high-DPI screens this can exceed the window's size: 1280 x 720 at a scale of 2 has 2560 x
    // 1440 pixels.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return IVec2(w, h);
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }
void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }
void Window::SetVsync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

}  // namespace pf
