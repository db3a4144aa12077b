#pragma once

namespace rv {

// Makes the story component types known to scene data by name.
void RegisterStoryComponents();

}  // namespace rv
