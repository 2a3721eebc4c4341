// The friendly character.
#include "bosses/dumakComportamiento.h"

#include "bosses/DumakSupport.h"
#include "core/Engine.h"
#include "core/physics/Collider.h"
#include "core/protocols/Points.h"
#include "magic/PickupSupport.h"
#include "player/jugadorEstado.h"

namespace mx {

namespace {

// Runs a character that swaps the player's points for a full health bar that lasts a set time.
// Set-up finds the bar and the signs and puts everything in the low state. A player entering the
// area switches it to the full state and starts a timer, which leads back through RestaurarDumak.
// The signs are looked up by name before being hidden, and their handles are kept to show them
// later.
Handle<SceneObject> findHidden(Engine& e, const char* name) {
    SceneObject* o = e.find(name);
    if (!o) return {};
    o->setActive(false);
    return o->handle();
}

void show(const Handle<SceneObject>& o, bool on) {
    if (SceneObject* p = o.get()) p->setActive(on);
}

}  // namespace

void dumakComportamiento::onFirstFrame() {
    miAnimador = handleOf(get<Animator>());
    miAudio = handleOf(get<AudioSource>());
    barraSalud = dumakBar(engine());
    salud = 25;
    drawDumakBar(barraSalud, salud);
    show(bolsaMonedas, false);
    dumakAgradece500 = findHidden(engine(), "dumakAgradece500");
    dumakAgradece = findHidden(engine(), "dumakAgradece");
    RestaurarDumak();
}

// Ends the set-up and is also the timer's target, so it has to undo everything onAreaEnter turns
// on: the bag, the full bar and either sign.
void dumakComportamiento::RestaurarDumak() {
    show(bolsaMonedas, false);
    salud = 25;
    drawDumakBar(barraSalud, salud);
    show(dumakAgradece500, false);
    show(dumakAgradece, false);
}

void dumakComportamiento::RedibujarBarra() { drawDumakBar(barraSalud, salud); }

void dumakComportamiento::onAreaEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    show(bolsaMonedas, true);
    playOnPlayer(other.object(), fraseDumak);
    salud = 100;
    RedibujarBarra();
    // The points protocol redraws at once; the sign reads the record after it, which makes no
    // difference: the redraw only lifts negative points to 0, still below 500.
    awardPoints(jugadorEstado::instacia.get(), DatosJugador.get(), -500);
    // A player with 900 points is left with 400 and sees dumakAgradece; one with 1000 is left with
    // exactly 500 and sees dumakAgradece500, as does a player without a record.
    const bool poor = DatosJugador && DatosJugador->puntuacionJugador < 500;
    show(poor ? dumakAgradece : dumakAgradece500, true);
    startTimer("RestaurarDumak", tiempoRestaurar);
}

void dumakComportamiento::describe(Describe<dumakComportamiento>& d) {
    using T = dumakComportamiento;
    d.field("salud", &T::salud)
        .field("miAnimador", &T::miAnimador)
        .field("miAudio", &T::miAudio)
        .field("fraseDumak", &T::fraseDumak)
        .field("DatosJugador", &T::DatosJugador)
        .field("barraSalud", &T::barraSalud)
        .field("barraSaludDos", &T::barraSaludDos)
        .field("bolsaMonedas", &T::bolsaMonedas)
        .field("tiempoRestaurar", &T::tiempoRestaurar)
        .field("dumakAgradece500", &T::dumakAgradece500)
        .field("dumakAgradece", &T::dumakAgradece);
    d.op("RedibujarBarra", &T::RedibujarBarra);
    // startTimer asks for this same string, so the two must be renamed together.
    d.timer("RestaurarDumak", &T::RestaurarDumak);
}

}  // namespace mx
