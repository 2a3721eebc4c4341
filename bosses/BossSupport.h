// What the bosses share: the health-bar fill, the facing rule, the arena bounds, the line-of-sight
// check and the aimed shot of the shooters.
#pragma once

#include <cstdint>

#include "core/media/Animator.h"
#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/ui/Widgets.h"

namespace mx {

class Transform;
struct Brisko;

/// The player the bosses look at, found before their first frame: the transform of the object
/// tagged "Player" and the object of the scene's player state (each empty when missing).
void findPlayer(Engine& engine, Handle<Transform>& target, Handle<SceneObject>& jugador);

/// What a boss's health bar, points and sounds need for a hit.
struct BossHitParts {
    Animator* animator;
    Image* bar;
    Brisko* record;
    AudioSource* audio;
    const ClipRef& sound;
};

/// The bosses' hit: fires "damage"; unless `salud` is already below 0, takes `amount` off, shows
/// the bar, pays 5 points and plays the hit sound. Returns whether the boss is now to die
/// (a counted hit that leaves it below 1).
[[nodiscard]] bool bossHit(float& salud, std::int32_t saludStart, int amount,
                           const BossHitParts& parts);

/// Fill of a health bar: salud / saludStart, and an empty bar (0, never a NaN or an infinity)
/// when the full health is 0 or less.
[[nodiscard]] float healthFill(float salud, float saludStart);

/// The facing rule: with x the own position and p the player's, x > p + deadZone turns to the
/// Euler angles (0, 0, 0) and x < p - deadZone to (0, 180, 0); in both cases `canvas` (when
/// given) is set back to no turn in world terms, so its bar never shows mirrored. Within the
/// dead zone nothing turns. A transform that already has the angles is left untouched.
void faceTowards(Transform& self, SceneObject* canvas, const SceneObject* player, float deadZone);

/// How many times the arena bounds call for a death this frame: one for a y below -106 or above
/// 106, one more for an x below -80 or above 80.
[[nodiscard]] int outOfArena(const Transform& self);

/// The shooters' limits: the greatest hit distance and the open range of the angle, in degrees,
/// between the line to the player and straight down.
struct SightLimits {
    float distance;
    float minAngle;
    float maxAngle;
};

/// The line-of-sight check: a ray from `muzzle` toward `player`, of unlimited length, against
/// the default layers. When the first collider hit is tagged "Player", `puedoDisparar` becomes
/// whether the hit is within the limits; when something else (a wall) or nothing is hit, it
/// keeps its value, so a shooter keeps firing where it last saw the player.
void checkSight(Behaviour& shooter, const Transform& muzzle, const SceneObject& player,
                const SightLimits& limits, bool& puedoDisparar);

/// The angle in degrees (0 to 180) between `v` and straight down, in the x-y plane; 0 for a
/// zero vector.
[[nodiscard]] float angleFromDown(Vec3 v);

/// Turns `muzzle` by the rotation that takes its right axis to the line toward `player`, taken
/// in the x-y plane so that a shot stays in the plane of play. No player: no turn.
void aimAt(Transform& muzzle, const SceneObject* player);
/// Creates a copy of `shot` at the muzzle's position with its rotation (none for an empty
/// template field).
void shootFrom(Engine& engine, const Transform& muzzle, const TemplateRef& shot);

}  // namespace mx
