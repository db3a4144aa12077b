#pragma once
#include "platform/math/Vec.h"

namespace pf {

// The size in pixels of what the game draws into: the window's drawable area, or the headless
// screen (1280 x 720 unless set). The render system keeps it current every frame.
class Screen {
public:
    static int width();
    static int height();
    static IVec2 size();
    static void SetSize(int width, int height);  // sizes below 1 are ignored
};

}  // namespace pf
