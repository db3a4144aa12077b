#pragma once

namespace rv {

// Makes the item component types known to scene data by name.
void RegisterItemComponents();

}  // namespace rv
