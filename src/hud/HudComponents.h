#pragma once

namespace rv {

// Makes the HUD's component types, and the calls its buttons may bind, known to scene data.
void RegisterHudComponents();

}  // namespace rv
