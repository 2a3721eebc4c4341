// What an enemy's hit area does to the player it touches.
#pragma once

#include <cstdint>

namespace mx {

class Collider;

/// Stops the body that carries `player` (the player's collider), pushes it up with an impulse
/// of (0, push) and hands `damage` through the damage protocol to what the collider's object
/// tag names (the scene's player state for "Player").
void hitPlayer(Collider& player, float push, std::int32_t damage);

}  // namespace mx
