// The bosses' shared rules: bar fill, facing, arena bounds, line of sight and aimed shots.
#include "bosses/BossSupport.h"

#include <cmath>

#include "core/Engine.h"
#include "core/physics/Collider.h"
#include "core/physics/Physics.h"
#include "enemies/Drops.h"
#include "player/jugadorEstado.h"

namespace mx {

float healthFill(float salud, float saludStart) {
    return saludStart > 0 ? salud / saludStart : 0.0f;
}

void findPlayer(Engine& engine, Handle<Transform>& target, Handle<SceneObject>& jugador) {
    SceneObject* p = engine.findTagged("Player");
    target = p ? p->transform().handle<Transform>() : Handle<Transform>();
    jugadorEstado* j = jugadorEstado::instacia.get();
    jugador = j ? j->object().handle() : Handle<SceneObject>();
}

// The trigger fires before the health guard, so it plays even for a hit that doesn't count. From
// 10, a hit of 10 leaves 0 and returns true; a hit of 15 leaves -5, after which further hits
// return false and pay nothing.
bool bossHit(float& salud, std::int32_t saludStart, int amount, const BossHitParts& parts) {
    if (parts.animator) parts.animator->setTrigger("damage");
    if (salud < 0) return false;
    salud -= static_cast<float>(amount);
    if (parts.bar) parts.bar->setFillAmount(healthFill(salud, static_cast<float>(saludStart)));
    awardEnemyPoints(parts.record, 5);
    if (parts.audio) parts.audio->playOneShot(parts.sound);
    return salud < 1;
}

namespace {

/// Sets world Euler angles, leaving a transform that already has them untouched (a body is then
/// not moved to its own pose again).
void turnTo(Transform& t, const Vec3& angles) {
    // The angles are compared as plain numbers with a small tolerance, because reading them back
    // from a rotation can bring rounding.
    if (glm::length(t.eulerAngles() - angles) > 1e-3f) t.setEulerAngles(angles);
}

}  // namespace

void faceTowards(Transform& self, SceneObject* canvas, const SceneObject* player, float deadZone) {
    if (!player) return;
    const float x = self.position().x, p = player->transform().position().x;
    if (x > p + deadZone)
        turnTo(self, {0, 0, 0});
    else if (x < p - deadZone)
        turnTo(self, {0, 180, 0});
    else
        return;
    // This comes after the turn of `self`: a canvas parented under it would turn along, and
    // setting its world angles earlier would be undone.
    if (canvas) turnTo(canvas->transform(), {0, 0, 0});
}

// Each axis adds at most one, so (90, 120) gives 2, (90, 0) gives 1, and a point exactly on a
// bound such as x = 80 gives 0.
int outOfArena(const Transform& self) {
    const Vec3 p = self.position();
    int n = 0;
    if (p.y < -106 || p.y > 106) ++n;
    if (p.x < -80 || p.x > 80) ++n;
    return n;
}

float angleFromDown(Vec3 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    if (len < 1e-15f) return 0;
    // This is the dot product of the unit vector with (0, -1): (3, -3) gives about 0.707, hence 45
    // degrees. The clamp stops rounding from pushing it past 1, where acos would return NaN.
    const float c = std::clamp(-v.y / len, -1.0f, 1.0f);
    return std::acos(c) * 57.29577951308232f;
}

void checkSight(Behaviour& shooter, const Transform& muzzle, const SceneObject& player,
                const SightLimits& limits, bool& puedoDisparar) {
    const Vec3 from = muzzle.position();
    const Vec3 toPlayer = player.transform().position() - from;
    const RayHit hit = shooter.engine().physics().raycast(
        {from.x, from.y}, {toPlayer.x, toPlayer.y}, INFINITY, LayerSet::defaultRaycast());
    if (!hit || hit.collider->object().tag() != "Player") return;
    const float a = angleFromDown(toPlayer);
    puedoDisparar = hit.distance < limits.distance && a > limits.minAngle && a < limits.maxAngle;
}

void aimAt(Transform& muzzle, const SceneObject* player) {
    if (!player) return;
    Vec3 toPlayer = player->transform().position() - muzzle.position();
    // The vector player - muzzle in the game's plane: a depth between the two (a scene that
    // draws the player in front) would tip the right axis out of the plane, and the shot,
    // which flies along it in x and y only, would go slower than its speed says.
    toPlayer.z = 0;
    // The correction is multiplied on the left because it is measured between world directions and
    // must apply on top of the current rotation.
    muzzle.setRotation(fromToRotation(muzzle.right(), toPlayer) * muzzle.rotation());
}

void shootFrom(Engine& engine, const Transform& muzzle, const TemplateRef& shot) {
    if (SceneObject* t = shot.get()) engine.copy(*t, muzzle.position(), muzzle.rotation());
}

}  // namespace mx
