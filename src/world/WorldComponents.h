#pragma once

namespace rv {

// Makes the world-interaction component types known to scene data by name.
void RegisterWorldComponents();

}  // namespace rv
