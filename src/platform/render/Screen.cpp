/*
 * Keeps the drawing size in one file-level variable, replaced whole by the setter or left
 * untouched on bad input.
 */
#include "platform/render/Screen.h"

namespace pf {
namespace {
IVec2 gScreenSize{1280, 720};
}

int Screen::width() { return gScreenSize.x; }
int Screen::height() { return gScreenSize.y; }
IVec2 Screen::size() { return gScreenSize; }

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) return;
    gScreenSize = IVec2(width, height);
}

}  // namespace pf
