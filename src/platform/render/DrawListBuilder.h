#pragma once
#include "platform/render/DrawList.h"
#include "platform/render/OcclusionBuffer.h"
#include "platform/render/StaticBatcher.h"

namespace pf {

class World;

// Works out a camera's draw list: the lights that matter to the view, the renderers and static
// batches inside the view (culled by bounds), four lights for each, opaque things nearest first
// and blended things farthest first; what the level's big boxes hide from a perspective camera
// is culled too (OcclusionBuffer). Keeps its storage between frames.
class DrawListBuilder {
public:
    // How much fog hides a texture's detail: a surface whose nearest point lies this deep in the
    // fog is drawn in its texture's mean colour (a few hundredths of the texture's contrast
    // would show, less than a level of the picture's brightness in the dark).
    static constexpr float kFogHidesTexture = 0.95f;

    void Build(const CameraView& view, World& world, const StaticBatcher& batches, DrawList& out);

private:
    void CollectLights(const CameraView& view, World& world, DrawList& out);
    void AssignLights(const Bounds& box, const DrawList& list, DrawItem& item) const;
    void AddItem(const DrawItem& item, const Bounds& box, const CameraView& view, DrawList& out,
                 bool inFront = false) const;
    // Draws the occluders in view; false when this view culls by the frustum only.
    bool DrawOccluders(const CameraView& view, const StaticBatcher& batches, const class Frustum& frustum);

    std::vector<std::pair<float, const Light*>> lightScratch_;
    std::vector<const Light*> viewLights_;
    OcclusionBuffer occlusion_;
};

}  // namespace pf
