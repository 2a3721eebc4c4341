// Random teleports and the bar doors they drive.
#include "world/teletransporteNuevo.h"

#include "core/Random.h"
#include "core/physics/Collider.h"
#include "shared/BehaviourSupport.h"
#include "world/gestorPortales.h"

namespace mx {

// Entering the sensor leads through the doors' opening and the sound into EligeCoordenadas, which
// picks a point, moves `jugador` and starts the door cycle; leaving only closes the bars. Each
// step looks the doors' controller up again through puertas() and skips it when absent, so a
// teleport still works without doors. A missing sound source or player likewise drops just its own
// step.
std::string teletransporteNuevo::revisar(const teletransporteNuevo& t) {
    return t.miPuntoRespawn.empty()
               ? "miPuntoRespawn: a random teleporter needs at least one destination"
               : std::string();
}

void teletransporteNuevo::onFirstFrame() {
    miAudio = handleOf(get<AudioSource>());
    miAnimador = handleOf(get<Animator>());
    if (!miAudio) avisar(*this, "the object has no AudioSource");
    if (!jugador) avisar(*this, "jugador is not set");
    // The result is dropped on purpose: the call makes a missing controller get reported at
    // start-up, not at the first entry.
    puertas();
}

gestorPortales* teletransporteNuevo::puertas() {
    return componenteEn<gestorPortales>(*this, GestorPortales, "GestorPortales",
                                        sinPuertasAvisado_);
}

void teletransporteNuevo::onAreaEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    if (gestorPortales* g = puertas()) {
        g->AbriendoBares();
        g->AnimacionAntesTeletransporte();
    }
    if (AudioSource* a = miAudio.get()) a->playOneShot(miTeletransporte);
    EligeCoordenadas();
}

void teletransporteNuevo::onAreaLeave(Collider&) {
    if (gestorPortales* g = puertas()) g->CerrandoBares();
}

void teletransporteNuevo::EligeCoordenadas() {
    if (gestorPortales* g = puertas()) g->AccionColiderPortalesPrevio();
    // An empty list skips only the draw and the move; the door calls before and after still run.
    if (miPuntoRespawn.empty()) {
        avisar(*this, "miPuntoRespawn is empty: nowhere to send the player");
    } else {
        // The upper bound is excluded, so 3 points give 0, 1 or 2, each a valid index. The draw is
        // stored even when `jugador` is gone.
        respawnActual = random().range(0, static_cast<int>(miPuntoRespawn.size()));
        if (SceneObject* j = jugador.get())
            j->transform().setPosition(miPuntoRespawn[static_cast<std::size_t>(respawnActual)]);
    }
    // puertas() again: the doors' controller may have gone in the meantime.
    if (gestorPortales* g = puertas()) g->DesactivarColiders();
}

void teletransporteNuevo::describe(Describe<teletransporteNuevo>& d) {
    d.field("miPuntoRespawn", &teletransporteNuevo::miPuntoRespawn)
        .field("respawnActual", &teletransporteNuevo::respawnActual)
        .field("jugador", &teletransporteNuevo::jugador)
        .field("miAudio", &teletransporteNuevo::miAudio)
        .field("miTeletransporte", &teletransporteNuevo::miTeletransporte)
        .field("miAnimador", &teletransporteNuevo::miAnimador)
        .field("GestorPortales", &teletransporteNuevo::GestorPortales)
        .check(&teletransporteNuevo::revisar);
}

}  // namespace mx
