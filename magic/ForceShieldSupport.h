// What the force shields share: switching a shield on and off, and what a shield does to the
// enemy it strikes; and the pickup that switches a shield on.
#pragma once

#include <cstdint>
#include <memory>

#include "core/media/Assets.h"
#include "core/object/Handle.h"
#include "core/object/Registry.h"
#include "core/protocols/Brisko.h"

namespace mx {

class Behaviour;
class Collider;
class SceneObject;
struct Brisko;

/// "On" is the object's circle collider and sprite renderer enabled, "off" both disabled.
void setForceShield(SceneObject& shield, bool on);

/// A shield strikes `other`: a normal virus ("enemigo") loses its hit area "bromwelDania",
/// stops, is pushed up by `fuerzaEmpuje` and takes a hit; anything tagged "enemigoDos" stops and
/// is pushed up, and only the stick boss (kortelComportamiento) takes `damage`. Each step needs
/// its target on the struck object; other tags are left alone.
void forceShieldStrike(Collider& other, float fuerzaEmpuje, std::int32_t damage);

/// The fields of a shield pickup, and what a "Player" entering it does: find the active object
/// named `shieldName`, switch it on, pay 50 points, restore full health, play the sound on the
/// player, hide the pickup and schedule DesactivarEscudo and RestaurarItem on `self`. Without
/// such an object nothing happens.
struct ForceShieldPickup {
    float tiempoReactivarItem = 0;
    float tiempoDesactivacionEscudo = 0;
    ClipRef sonidoPowerUp;
    std::shared_ptr<Brisko> DatosJugador;

    void take(Behaviour& self, Collider& other, const char* shieldName,
              Handle<SceneObject>& shield) const;
};

/// Registers a shield pickup T: the field `shieldField` (its shield, member `shield`) first,
/// then the pickup's own fields, and its two named timers DesactivarEscudo and RestaurarItem.
template <class T>
void describeShieldPickup(Describe<T>& d, const char* shieldField, Handle<SceneObject> T::*shield) {
    using P = ForceShieldPickup;
    d.field(shieldField, shield)
        .template field<float>("tiempoReactivarItem", &P::tiempoReactivarItem)
        .template field<float>("tiempoDesactivacionEscudo", &P::tiempoDesactivacionEscudo)
        .template field<ClipRef>("sonidoPowerUp", &P::sonidoPowerUp)
        .template field<std::shared_ptr<Brisko>>("DatosJugador", &P::DatosJugador);
    d.timer("DesactivarEscudo", &T::DesactivarEscudo).timer("RestaurarItem", &T::RestaurarItem);
}

/// The two timers of a shield pickup: switch its shield off; show the pickup again.
void shieldPickupOff(const Handle<SceneObject>& shield);
void shieldPickupBack(Behaviour& pickup);

}  // namespace mx
