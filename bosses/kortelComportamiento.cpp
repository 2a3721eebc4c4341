// The stick boss's bounds, facing, hits, death and pickup.
#include "bosses/kortelComportamiento.h"

#include "bosses/BossSupport.h"
#include "core/Engine.h"
#include "core/physics/Body.h"
#include "core/physics/Collider.h"
#include "enemies/Drops.h"

namespace mx {

// Drives the stick boss from set-up to death. Health starts from saludStart, overwriting whatever
// salud held before. Leaving the arena and losing the last health both lead to Muerte, which pays
// the points, takes the boss apart and rolls for a pickup.
void kortelComportamiento::onFirstFrame() {
    salud = static_cast<float>(saludStart);
    miAnimador = handleOf(get<Animator>());
    miAudio = handleOf(get<AudioSource>());
    findPlayer(engine(), target, jugador);
}

void kortelComportamiento::onFrame() {
    for (int n = outOfArena(transform()); n > 0; --n) Muerte();
    // With the player at x = 10 the boss turns only when beyond 12 or below 8, so it does not flip
    // back and forth while the two overlap.
    faceTowards(transform(), canvasKortel.get(), jugador.get(), 2);
}

void kortelComportamiento::RecibeDamage(int amount) {
    // From 5 health, a hit of 4 leaves 1 and the boss lives; a hit of 5 leaves 0, which is below
    // 1, and it dies.
    if (bossHit(
            salud, saludStart, amount,
            {miAnimador.get(), barraSalud.get(), DatosJugador.get(), miAudio.get(), sonidoDamage}))
        Muerte();
}

void kortelComportamiento::Muerte() {
    if (Animator* a = miAnimador.get()) a->setTrigger("muerto");
    awardEnemyPoints(DatosJugador.get(), 10);
    // The behaviour goes only at the end of the frame, so the steps below can still use its fields
    // and its object.
    engine().destroy(*this);
    if (Collider* c = get<Collider>()) engine().removeNow(*c);
    if (Body* b = get<Body>()) b->applyImpulse({0, 15});
    // The delay leaves the object in place for the death animation and the upward throw, and
    // SoltarItem can still read its transform.
    engine().destroy(object(), 1.15f);
    SoltarItem();
}

void kortelComportamiento::SoltarItem() {
    dropAt(engine(), rollDrop(random(), porcentajeSoltar, porcentajeMoneda, itemMoneda, itemSalud),
           transform());
}

void kortelComportamiento::describe(Describe<kortelComportamiento>& d) {
    using K = kortelComportamiento;
    d.field("speed", &K::speed)
        .field("target", &K::target)
        .field("saludStart", &K::saludStart)
        .field("salud", &K::salud)
        .field("damage", &K::damage)
        .field("miAnimador", &K::miAnimador)
        .field("jugador", &K::jugador)
        .field("miAudio", &K::miAudio)
        .field("sonidoDamage", &K::sonidoDamage)
        .field("mascara", &K::mascara)
        .field("canvasKortel", &K::canvasKortel)
        .field("porcentajeSoltar", &K::porcentajeSoltar)
        .field("porcentajeMoneda", &K::porcentajeMoneda)
        .field("itemSalud", &K::itemSalud)
        .field("itemMoneda", &K::itemMoneda)
        .field("destructorEnemigos", &K::destructorEnemigos)
        .field("misPuntos", &K::misPuntos)
        .field("DatosJugador", &K::DatosJugador)
        .field("barraSalud", &K::barraSalud)
        .field("parandoDistancia", &K::parandoDistancia)
        .field("retiradaDistancia", &K::retiradaDistancia);
    d.op("RecibeDamage", &K::RecibeDamage).op("Muerte", &K::Muerte);
}

}  // namespace mx
