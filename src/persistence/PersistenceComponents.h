#pragma once

namespace rv {

// Makes the save and score component types known to scene data by name.
void RegisterPersistenceComponents();

}  // namespace rv
