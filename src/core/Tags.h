#pragma once

namespace rv {

// Scene tags the game's code compares against.
namespace Tags {
inline constexpr const char* kPlayer = "Player";            // the player's collider; the Ruveva's sight target
inline constexpr const char* kMonster = "Monster";          // the Ruveva's collider
inline constexpr const char* kInteractive = "Interactive";  // every tappable world object
inline constexpr const char* kItem = "Item";                // every pick-up
inline constexpr const char* kTrigger = "Trigger";          // every story volume
inline constexpr const char* kPowerup = "Powerup";          // every running timed effect
}  // namespace Tags

}  // namespace rv
