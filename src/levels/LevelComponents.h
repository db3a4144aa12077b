#pragma once

namespace rv {

// Makes the level-flow component types known to scene data by name.
void RegisterLevelComponents();

}  // namespace rv
