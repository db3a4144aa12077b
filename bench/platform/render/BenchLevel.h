#pragma once
#include "platform/runtime/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"

namespace pf::bench {

// The benchmark's test level: four furnished rooms joined by doorways, eight point lights, fog,
// the horror image effect on the player camera and a HUD of 30 quads.
struct BenchLevel {
    Camera* camera = nullptr;
    Material* horror = nullptr;  // the camera's horror effect
    int renderers = 0;
};

BenchLevel BuildBenchLevel(Runtime& rt, RenderSystem& rs);
// Walks the camera along the rooms: where it looks at frame `frame`.
void MoveCamera(Camera& camera, int frame);

}  // namespace pf::bench
