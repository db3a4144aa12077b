#pragma once

namespace rv {

// Makes the menu and mode component types known to scene data by name.
void RegisterMenuComponents();

}  // namespace rv
