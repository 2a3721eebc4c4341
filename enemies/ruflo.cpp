// The walker's patrol, attack and bite.
#include "enemies/ruflo.h"

#include <iostream>

#include "core/Engine.h"
#include "core/physics/Collider.h"
#include "player/jugadorEstado.h"

namespace mx {

// Drives a two-state walker whose frame step reads rays and then turns, walks or starts a bite.
// Both states share hitDelante, which mirarDelante rewrites on each call, so it has to run before
// the collider or distance is read. The bite runs as a sequence beside the frame step, and
// estoyMordiendo is the only link between them.
void ruflo::onFirstFrame() {
    miAnimador = handleOf(get<Animator>());
    miAudio = handleOf(get<AudioSource>());
    // Without these the walker stands still, or never bites: say so once, here.
    if (!puntoRayo) std::cerr << "ruflo on '" << object().path() << "': puntoRayo is not set\n";
    if (!puntoMorder) std::cerr << "ruflo on '" << object().path() << "': puntoMorder is not set\n";
}

void ruflo::girar() {
    if (transform().eulerAngles() == Vec3{0, 180, 0})
        transform().setEulerAngles({0, 0, 0});
    else
        transform().setEulerAngles({0, 180, 0});
}

bool ruflo::mirarDelante(Vec3 origen) {
    // The picture faces left when unturned, so ahead is the negated right axis; a half turn about
    // y makes it point right.
    const Vec3 adelante = -transform().right();
    hitDelante = RayHitRecord(engine().physics().raycast(
        {origen.x, origen.y}, {adelante.x, adelante.y}, 2.0f, mascaraDeteccionRayoAdelante));
    const Collider* c = hitDelante.collider.get();
    return c && c->object().tag() == "Player";
}

// The shift is along the object's own axes, so the minus sign means forward in both facings: at
// speed 4, a 0.02 s frame moves it 0.08 units.
void ruflo::mover() { transform().translate({-velocidadMovimiento * frameDelta(), 0, 0}); }

void ruflo::onFrame() {
    const Transform* rayo = puntoRayo.get();
    if (!rayo) return;  // a scene set-up fault, reported by onFirstFrame()
    const Vec3 o = rayo->position();
    if (estadoActual == estadosEnemigo::patrulla) {
        // The ground is tested before the look ahead, so after a turn at an edge the second ray
        // already follows the new facing.
        if (!engine().physics().raycast({o.x, o.y}, {0, -1}, 2.0f, mascaraDeteccionRayoAbajo))
            girar();
        const bool jugador = mirarDelante(o);
        if (const Collider* c = hitDelante.collider.get()) {
            log(c->object().name());
            if (jugador)
                estadoActual = estadosEnemigo::atacar;
            else
                girar();
        }
        // The frame that spots the player still walks; the attack rules apply from the next one.
        mover();
        return;
    }
    // Losing the player does not stop a bite already started, as Morder never looks at
    // estadoActual.
    if (!mirarDelante(o)) {
        estadoActual = estadosEnemigo::patrulla;
        return;
    }
    // Distance is measured from puntoRayo. With the default 0.5, a player at 1.2 is approached and
    // one at 0.4 is bitten.
    if (hitDelante.distance <= distanciaAtaque) {
        if (!estoyMordiendo) {
            // Set before the sequence starts, so the following frames cannot start a second bite
            // during its two waits.
            estoyMordiendo = true;
            startSequence("Morder");
        }
        return;
    }
    mover();
}

Sequence ruflo::Morder() {
    if (Animator* a = miAnimador.get()) a->setTrigger("ataque");
    if (AudioSource* s = miAudio.get()) s->playOneShot(sonidoMorder);
    co_await waitSeconds(1.0f);
    if (const Transform* p = puntoMorder.get()) {
        // Read after the wait, so the bite lands where the walker is now and a player who has left
        // the circle escapes.
        const Vec3 c = p->position();
        if (engine().physics().overlapCircle({c.x, c.y}, 0.7f, mascaraCirculo))
            if (jugadorEstado* j = jugadorEstado::instacia.get()) j->RecibeDamage(damage);
    }
    co_await waitSeconds(1.0f);
    // Reached after a miss too, or the walker could never bite again.
    estoyMordiendo = false;
}

void ruflo::describe(Describe<ruflo>& d) {
    d.enumField("estadoActual", &ruflo::estadoActual, {"patrulla", "atacar"})
        .field("hitDelante", &ruflo::hitDelante)
        .field("mascaraDeteccionRayoAbajo", &ruflo::mascaraDeteccionRayoAbajo)
        .field("mascaraDeteccionRayoAdelante", &ruflo::mascaraDeteccionRayoAdelante)
        .field("velocidadMovimiento", &ruflo::velocidadMovimiento)
        .field("distanciaJugador", &ruflo::distanciaJugador)
        .field("tUltimoAtaque", &ruflo::tUltimoAtaque)
        .field("ratioAtaque", &ruflo::ratioAtaque)
        .field("puntoRayo", &ruflo::puntoRayo)
        .field("puntoMorder", &ruflo::puntoMorder)
        .field("distanciaAtaque", &ruflo::distanciaAtaque)
        .field("miAnimador", &ruflo::miAnimador)
        .field("miAudio", &ruflo::miAudio)
        .field("sonidoMorder", &ruflo::sonidoMorder)
        .field("mascaraCirculo", &ruflo::mascaraCirculo)
        .field("damage", &ruflo::damage)
        .field("estoyMordiendo", &ruflo::estoyMordiendo);
    d.sequence("Morder", &ruflo::Morder);
}

}  // namespace mx
