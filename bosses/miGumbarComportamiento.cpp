// The shooting boss's sight, shots, facing, hits, death and pickup.
#include "bosses/miGumbarComportamiento.h"

#include "bosses/BossSupport.h"
#include "bosses/activarGumbar.h"
#include "core/Engine.h"
#include "enemies/Drops.h"

namespace mx {

// Drives a boss that shoots on sight. Each frame updates the sight flag, may start a shot, turns
// the boss and checks the arena bounds; the shot and the removal after death run as sequences, so
// their waits do not hold up the frame. Hits come in through RecibeDamage, and both a fatal hit
// and leaving the arena end in Muerte. The boss is switched off rather than destroyed, and a
// companion object is then told through a flag.
void miGumbarComportamiento::onFirstFrame() {
    salud = static_cast<float>(saludStart);
    // Draws the bar from the starting health, so it is right before the first hit.
    if (Image* bar = barraSalud.get())
        bar->setFillAmount(healthFill(salud, static_cast<float>(saludStart)));
    miAnimador = handleOf(get<Animator>());
    miAudio = handleOf(get<AudioSource>());
    findPlayer(engine(), target, jugador);
    Transform* muzzle = transform().find("disparador");
    // Without a "disparador" child the handle stays empty; the sight check and the shot then both
    // return early.
    disparador = muzzle ? muzzle->handle<Transform>() : Handle<Transform>();
}

void miGumbarComportamiento::onFrame() {
    // Runs first so that the test below uses this frame's `puedoDisparar`.
    ComprobacionRayo();
    // The comparison is strict: with a ratio of 2 and a last shot at 10 s, the next can start only
    // after 12 s.
    if (puedoDisparar && time() > tUltimoDisparo + ratioDisparo) {
        if (Animator* a = miAnimador.get()) a->setTrigger("ataque");
        startSequence("Disparar");
        // Records when the attack starts, not when the projectile leaves 0.7 s later, so the ratio
        // is measured from start to start.
        tUltimoDisparo = time();
    }
    faceTowards(transform(), canvasGumbar.get(), jugador.get(), 2);
    // The two bounds are checked one after the other: a boss out of both dies twice.
    for (int n = outOfArena(transform()); n > 0; --n) Muerte();
}

void miGumbarComportamiento::ComprobacionRayo() {
    const Transform* muzzle = disparador.get();
    const SceneObject* p = jugador.get();
    // Leaving here keeps `puedoDisparar` at its last value; it is not reset when the muzzle or the
    // player is gone.
    if (!muzzle || !p) return;
    checkSight(*this, *muzzle, *p, {50, 0, 360}, puedoDisparar);
}

Sequence miGumbarComportamiento::Disparar() {
    co_await waitSeconds(0.7f);
    // Resolved after the wait, because the muzzle may have gone in the meantime.
    Transform* muzzle = disparador.get();
    if (!muzzle) co_return;
    // The player is looked up now, so the shot goes to where it stands at firing time, not where
    // it stood when the attack began. The turn must precede shootFrom, which fires from this
    // muzzle.
    aimAt(*muzzle, jugador.get());
    if (AudioSource* a = miAudio.get()) a->playOneShot(sonidoAtaque);
    shootFrom(engine(), *muzzle, prefabDisparo);
}

void miGumbarComportamiento::RecibeDamage(int amount) {
    // Returns true when the hit was fatal; the health, bar, points and sound are handled inside.
    if (bossHit(
            salud, saludStart, amount,
            {miAnimador.get(), barraSalud.get(), DatosJugador.get(), miAudio.get(), sonidoDamage}))
        Muerte();
}

void miGumbarComportamiento::Muerte() {
    log("ha entrado en la muerte");
    if (Animator* a = miAnimador.get()) a->setTrigger("muerto");
    // Only starts the countdown: the object stays active for another 0.5 s, so the points and the
    // drop below are still handled with the boss in place.
    startSequence("DesactivarObjeto");
    awardEnemyPoints(DatosJugador.get(), 10);
    SoltarItem();
}

Sequence miGumbarComportamiento::DesactivarObjeto() {
    co_await waitSeconds(0.5f);
    object().setActive(false);
    // No wait follows the switch-off, so the flag is set in the same step. The class needs the
    // `mx::` prefix because the field of the same name hides it here.
    if (SceneObject* o = activarGumbar.get())
        if (auto* companion = o->get<mx::activarGumbar>()) companion->activarGumbarBool = true;
}

void miGumbarComportamiento::SoltarItem() {
    dropAt(engine(), rollDrop(random(), porcentajeSoltar, porcentajeMoneda, itemMoneda, itemSalud),
           transform());
}

void miGumbarComportamiento::describe(Describe<miGumbarComportamiento>& d) {
    using G = miGumbarComportamiento;
    d.field("target", &G::target)
        .field("saludStart", &G::saludStart)
        .field("salud", &G::salud)
        .field("damage", &G::damage)
        .field("miAnimador", &G::miAnimador)
        .field("jugador", &G::jugador)
        .field("miAudio", &G::miAudio)
        .field("sonidoDamage", &G::sonidoDamage)
        .field("sonidoAtaque", &G::sonidoAtaque)
        .field("mascara", &G::mascara)
        .field("disparador", &G::disparador)
        .field("prefabDisparo", &G::prefabDisparo)
        .field("canvasGumbar", &G::canvasGumbar)
        .field("ratioDisparo", &G::ratioDisparo)
        .field("activarGumbar", &G::activarGumbar)
        .field("tUltimoDisparo", &G::tUltimoDisparo)
        .field("puedoDisparar", &G::puedoDisparar)
        .field("porcentajeSoltar", &G::porcentajeSoltar)
        .field("porcentajeMoneda", &G::porcentajeMoneda)
        .field("itemSalud", &G::itemSalud)
        .field("itemMoneda", &G::itemMoneda)
        .field("destructorEnemigos", &G::destructorEnemigos)
        .field("misPuntos", &G::misPuntos)
        .field("DatosJugador", &G::DatosJugador)
        .field("barraSalud", &G::barraSalud);
    d.op("RecibeDamage", &G::RecibeDamage).op("Muerte", &G::Muerte);
    // startSequence uses these names, so they must match the strings in onFrame and Muerte.
    d.sequence("Disparar", &G::Disparar).sequence("DesactivarObjeto", &G::DesactivarObjeto);
}

}  // namespace mx
