// The level's goal.
#include "world/metaNivel.h"

#include "core/Engine.h"
#include "core/physics/Collider.h"
#include "shared/BehaviourSupport.h"

namespace mx {

// Guards the way out of a level by points. Entering or standing in the area checks the record:
// enough points lead to tomar(), which runs once, while too few on entry show the sign and start
// the timer that hides it. The flag alcanzada closes both paths afterwards.
void metaNivel::onFirstFrame() {
    if (!DatosJugador) avisar(*this, "DatosJugador is not set");
    if (escena.empty() && !activar) avisar(*this, "neither escena nor activar is set");
    if (SceneObject* o = aviso.get()) o->setActive(false);
}

void metaNivel::onAreaEnter(Collider& other) {
    if (alcanzada || other.object().tag() != "Player") return;
    if (!bastan()) {
        if (SceneObject* o = aviso.get()) {
            o->setActive(true);
            // Restarts the full display time on re-entry: with tiempoAviso at 3, entries at 0 s
            // and 2 s hide the sign at 5 s, where the first timer left running would hide it at 3
            // s.
            stopTimer("OcultarAviso");
            startTimer("OcultarAviso", tiempoAviso);
        }
        return;
    }
    tomar();
}

void metaNivel::onAreaStay(Collider& other) {
    // Points earned while standing in the goal take it too.
    if (!alcanzada && other.object().tag() == "Player" && bastan()) tomar();
}

bool metaNivel::bastan() const {
    // A missing record counts as 0 points, so the goal still opens when puntosNecesarios is 0 or
    // less.
    return (DatosJugador ? DatosJugador->puntuacionJugador : 0) >= puntosNecesarios;
}

void metaNivel::tomar() {
    alcanzada = true;
    if (SceneObject* o = aviso.get()) o->setActive(false);
    if (SceneObject* o = activar.get()) o->setActive(true);
    if (!escena.empty()) engine().loadScene(escena);  // a missing name is reported there
}

void metaNivel::OcultarAviso() {
    if (SceneObject* o = aviso.get()) o->setActive(false);
}

void metaNivel::describe(Describe<metaNivel>& d) {
    d.field("escena", &metaNivel::escena)
        .field("puntosNecesarios", &metaNivel::puntosNecesarios)
        .field("DatosJugador", &metaNivel::DatosJugador)
        .field("activar", &metaNivel::activar)
        .field("aviso", &metaNivel::aviso)
        .field("tiempoAviso", &metaNivel::tiempoAviso)
        .field("alcanzada", &metaNivel::alcanzada)
        .timer("OcultarAviso", &metaNivel::OcultarAviso);
}

}  // namespace mx
