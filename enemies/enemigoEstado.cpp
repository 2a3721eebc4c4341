// The generic enemy's damage, death and drop.
#include "enemies/enemigoEstado.h"

#include "core/Engine.h"
#include "core/physics/Body.h"
#include "core/physics/Collider.h"
#include "enemies/Drops.h"
#include "enemies/bromwelScript.h"

namespace mx {

// Takes hits until health runs out, then plays out a death and rolls for a pickup. RecibeDamage
// leads to Muerte, which ends in SoltarItem.
void enemigoEstado::onFirstFrame() {
    miAnimador = handleOf(get<Animator>());
    miAudio = handleOf(get<AudioSource>());
}

void enemigoEstado::RecibeDamage(int amount) {
    // Fired ahead of the health check, so even a hit that changes no health sets the trigger.
    if (Animator* a = miAnimador.get()) a->setTrigger("damage");
    if (salud < 0) return;
    salud = subtractClamped(salud, amount);
    if (AudioSource* s = miAudio.get(); s && sonidoDamage) s->playOneShot(sonidoDamage);
    // The killing hit has already played the damage sound by now.
    if (salud <= 0) Muerte();
}

void enemigoEstado::Muerte() {
    if (Animator* a = miAnimador.get()) a->setTrigger("muerto");
    // The steps below still use this behaviour, so they rely on its removal being deferred.
    engine().destroy(*this);
    if (Collider* c = get<Collider>()) engine().destroyAtFrameEnd(*c);
    if (Body* b = get<Body>()) b->applyImpulse({0, 400});
    if (bromwelScript* s = get<bromwelScript>()) engine().destroy(*s);
    // The object outlives its behaviour and collider by 1.15 s, which leaves time for the death
    // trigger and the upward impulse to show.
    engine().destroy(object(), 1.15f);
    // Rolled in the same call as the death, so the pickup is placed from the transform as it
    // stands at that moment.
    SoltarItem();
}

void enemigoEstado::SoltarItem() {
    dropAt(engine(), rollDrop(random(), porcentajeSoltar, porcentajeMoneda, itemMoneda, itemSalud),
           transform());
}

void enemigoEstado::describe(Describe<enemigoEstado>& d) {
    d.field("salud", &enemigoEstado::salud)
        .field("damage", &enemigoEstado::damage)
        .field("miAnimador", &enemigoEstado::miAnimador)
        .field("miAudio", &enemigoEstado::miAudio)
        .field("sonidoDamage", &enemigoEstado::sonidoDamage)
        .field("porcentajeSoltar", &enemigoEstado::porcentajeSoltar)
        .field("porcentajeMoneda", &enemigoEstado::porcentajeMoneda)
        .field("itemSalud", &enemigoEstado::itemSalud)
        .field("itemMoneda", &enemigoEstado::itemMoneda);
    d.op("RecibeDamage", &enemigoEstado::RecibeDamage);
}

}  // namespace mx
