#pragma once

namespace rv {

// Makes the localization component types known to scene data by name.
void RegisterLocalizationComponents();

}  // namespace rv
