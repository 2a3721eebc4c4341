// The shooting virus's sight, shots and facing.
#include "bosses/bromwelDisparo.h"

#include "bosses/BossSupport.h"
#include "player/jugadorEstado.h"

namespace mx {

void bromwelDisparo::onFirstFrame() {
    Transform* muzzle = transform().find("disparador");
    disparador = muzzle ? muzzle->handle<Transform>() : Handle<Transform>();
    miAnimador = handleOf(get<Animator>());
    jugadorEstado* j = jugadorEstado::instacia.get();
    jugador = j ? j->object().handle() : Handle<SceneObject>();
}

void bromwelDisparo::onFrame() {
    // Sight is refreshed first, so the shot and the speed below use this frame's answer, or the
    // last one kept when the ray settles nothing.
    ComprobacionRayo();
    if (puedoDisparar && time() > tUltimoDisparo + ratioDisparo) {
        if (Animator* a = miAnimador.get()) a->setTrigger("ataque");
        startSequence("Disparar");
        // The interval counts from the start of the attack, not from the shot 0.7 s later. With a
        // start at 10 and ratioDisparo 2, the next attack comes once time passes 12.
        tUltimoDisparo = time();
    }
    faceTowards(transform(), nullptr, jugador.get(), 4);
    // The speed is 0 while the virus may shoot and 4 otherwise, rewritten every frame, so a value
    // set elsewhere doesn't last.
    velocidadMovimiento = puedoDisparar ? 0.0f : 4.0f;
}

void bromwelDisparo::ComprobacionRayo() {
    const Transform* muzzle = disparador.get();
    const SceneObject* p = jugador.get();
    if (!muzzle || !p) return;
    // The player must be below the muzzle, 10 to 60 degrees off straight down.
    checkSight(*this, *muzzle, *p, {25, 10, 60}, puedoDisparar);
}

Sequence bromwelDisparo::Disparar() {
    co_await waitSeconds(0.7f);
    // The muzzle and player are resolved only after the wait, since either may be gone by then.
    // Aiming here points the shot at where the player is now, not where it was when the attack
    // began.
    Transform* muzzle = disparador.get();
    if (!muzzle) co_return;
    aimAt(*muzzle, jugador.get());
    shootFrom(engine(), *muzzle, prefabDisparo);
}

void bromwelDisparo::describe(Describe<bromwelDisparo>& d) {
    using B = bromwelDisparo;
    d.field("disparador", &B::disparador)
        .field("prefabDisparo", &B::prefabDisparo)
        .field("ratioDisparo", &B::ratioDisparo)
        .field("tUltimoDisparo", &B::tUltimoDisparo)
        .field("velocidadMovimiento", &B::velocidadMovimiento)
        .field("miAnimador", &B::miAnimador)
        .field("jugador", &B::jugador)
        .field("puedoDisparar", &B::puedoDisparar);
    d.sequence("Disparar", &B::Disparar);
}

}  // namespace mx
