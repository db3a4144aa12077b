#pragma once
#include <string>

#include "platform/render/RenderSystem.h"
#include "platform/render/gl/Window.h"

namespace pf {

class Runtime;

// Opens the game window with its GL 3.3 renderer and adds the render system to the runtime, with
// the render asset loaders. nullptr when there is no display or no GL 3.3: `error` (also logged)
// then says so and suggests --headless; nothing is added and nothing crashes.
RenderSystem* AddGlRenderSystem(Runtime& runtime, const WindowOptions& options, std::string& error);

}  // namespace pf
