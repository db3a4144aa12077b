/*
 * Gives the field table the six bake settings by name and member, the values that settings() later
 * packs for NavWorld::Build.
 */
#include "platform/nav/NavMeshSettings.h"

namespace pf {

void NavMeshSettings::DescribeFields(FieldTable<NavMeshSettings>& t) {
    t.Field("agentRadius", &NavMeshSettings::agentRadius);
    t.Field("agentHeight", &NavMeshSettings::agentHeight);
    t.Field("agentMaxClimb", &NavMeshSettings::agentMaxClimb);
    t.Field("agentMaxSlope", &NavMeshSettings::agentMaxSlope);
    t.Field("cellSize", &NavMeshSettings::cellSize);
    t.Field("cellHeight", &NavMeshSettings::cellHeight);
}

}  // namespace pf
