// Force shields: on and off, the strike, the pickup.
#include "magic/ForceShieldSupport.h"

#include "core/Engine.h"
#include "core/object/Behaviour.h"
#include "core/physics/Body.h"
#include "core/physics/CapsuleCollider.h"
#include "core/physics/CircleCollider.h"
#include "core/protocols/Damage.h"
#include "core/ui/Widgets.h"
#include "enemies/bromwelComportamiento.h"
#include "magic/PickupSupport.h"
#include "player/jugadorEstado.h"

namespace mx {

// Switches a shield's collider and sprite together, applies a shield's blow to an enemy, and runs
// the pickup that turns a shield on for a while. The pickup's take() stores the found shield in
// the caller's handle and schedules two named timers, whose callbacks end in shieldPickupOff and
// shieldPickupBack. The first of these knows the shield only through that handle, so take() fills
// it before anything is scheduled.
void setForceShield(SceneObject& shield, bool on) {
    if (auto* c = shield.get<CircleCollider>()) c->setEnabled(on);
    if (auto* r = shield.get<SpriteRenderer>()) r->setEnabled(on);
}

namespace {

void stopAndPush(SceneObject& o, float fuerzaEmpuje) {
    if (Body* b = o.get<Body>()) {
        // Clearing the velocity first makes the push come out the same however fast the enemy was
        // moving.
        b->setVelocity({0, 0});
        b->applyImpulse({0, fuerzaEmpuje});
    }
}

/// The stick boss's behaviour on `o`, by its registered name: it lives in another subsystem.
Damageable* stickBoss(SceneObject& o) {
    for (const auto& c : o.components())
        if (c && !c->isDestroyed() && c->typeName() == "kortelComportamiento")
            return dynamic_cast<Damageable*>(c.get());
    return nullptr;
}

}  // namespace

void forceShieldStrike(Collider& other, float fuerzaEmpuje, std::int32_t damage) {
    // Held as a handle in case a step destroys the enemy: it is resolved again before damage is
    // dealt, and an empty result skips the hit.
    const Handle<SceneObject> struck = other.object().handle();
    const std::string& tag = struck->tag();
    if (tag == "enemigo") {
        if (Transform* t = struck->transform().find("bromwelDania"))
            if (auto* c = t->object().get<CapsuleCollider>()) c->setEnabled(false);
        if (SceneObject* o = struck.get()) stopAndPush(*o, fuerzaEmpuje);
        if (SceneObject* o = struck.get())
            if (auto* v = o->get<bromwelComportamiento>()) v->RecibeDamage(damage);
    } else if (tag == "enemigoDos") {
        stopAndPush(*struck, fuerzaEmpuje);
        if (SceneObject* o = struck.get())
            if (Damageable* boss = stickBoss(*o)) boss->RecibeDamage(damage);
    }
}

void ForceShieldPickup::take(Behaviour& self, Collider& other, const char* shieldName,
                             Handle<SceneObject>& shield) const {
    if (other.object().tag() != "Player") return;
    SceneObject* found = self.engine().find(shieldName);
    if (!found) return;  // no shield to switch: the pickup stays
    shield = found->handle();
    setForceShield(*found, true);
    awardPickupPoints(DatosJugador.get(), 50);
    // Health is only raised here: 60 becomes 100 and the bar is redrawn, while 100 or more is left
    // alone.
    if (jugadorEstado* estado = jugadorEstado::instacia.get(); estado && estado->salud < 100) {
        estado->salud = 100;
        estado->RedibujarBarra();
    }
    playOnPlayer(other.object(), sonidoPowerUp);
    self.object().setActive(false);
    // Both delays count from the moment of pickup: with 5 and 20, the shield goes off at 5 s and
    // the item returns at 20 s, not 25.
    self.startTimer("DesactivarEscudo", tiempoDesactivacionEscudo);
    self.startTimer("RestaurarItem", tiempoReactivarItem);
}

void shieldPickupOff(const Handle<SceneObject>& shield) {
    if (SceneObject* s = shield.get()) setForceShield(*s, false);
}

void shieldPickupBack(Behaviour& pickup) { pickup.object().setActive(true); }

}  // namespace mx
