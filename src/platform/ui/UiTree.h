#pragma once
#include <vector>

namespace pf {

class Canvas;
class Graphic;

// The graphics of a canvas in drawing order (parents before children, siblings in order; later
// ones on top), active and enabled only, with what their canvas groups say.
struct UiTreeEntry {
    Graphic* graphic;
    float alpha;          // the groups' alpha
    bool blocksRaycasts;  // the groups let ray casts hit it
};

// Also brings every element's transform up to date with the layout on the way.
void CollectGraphics(const Canvas& canvas, std::vector<UiTreeEntry>& out);

}  // namespace pf
