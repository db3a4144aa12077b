#pragma once

namespace rv {

// Makes the monster component types known to scene data by name.
void RegisterMonsterComponents();

}  // namespace rv
