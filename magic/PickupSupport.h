// Small pieces the pickups share: the one-shot on the player's audio source and the points.
#pragma once

#include <cstdint>

#include "core/media/Assets.h"

namespace mx {

class SceneObject;
struct Brisko;

/// Plays `clip` as a one-shot on the audio source of `player` (nothing without either).
void playOnPlayer(SceneObject& player, const ClipRef& clip);
/// The points protocol for pickups: `amount` to the scene's player state and to `record`.
void awardPickupPoints(Brisko* record, std::int32_t amount);

}  // namespace mx
