#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"

namespace pf {

// How a navigation mesh is baked: the agents it is made for and the voxel size of the bake.
struct NavBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;   // tallest step an agent walks up
    float agentMaxSlope = 45.0f;  // degrees
    float cellSize = 0.2f;        // horizontal voxel size, metres
    float cellHeight = 0.1f;      // vertical voxel size, metres
};

// Placed once in a level scene: the level gets a navigation mesh baked with these settings when
// it loads. A scene without one gets a mesh (with the defaults) only when it has agents.
class NavMeshSettings : public Component {
public:
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    float cellSize = 0.2f;
    float cellHeight = 0.1f;

    static void DescribeFields(FieldTable<NavMeshSettings>& t);
    NavBuildSettings settings() const {
        return {agentRadius, agentHeight, agentMaxClimb, agentMaxSlope, cellSize, cellHeight};
    }
};

}  // namespace pf
