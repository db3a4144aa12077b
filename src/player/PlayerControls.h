#pragma once

namespace rv {

// Locks or frees the player's movement and look together (locking the look zeroes its speed),
// for screens and scripted moments that take the player's hands off the controls. Nothing
// happens without a player.
void LockPlayerControls();
void FreePlayerControls();

}  // namespace rv
