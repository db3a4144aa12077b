#pragma once

namespace rv {

// Makes the player component types known to scene data by name.
void RegisterPlayerComponents();

}  // namespace rv
