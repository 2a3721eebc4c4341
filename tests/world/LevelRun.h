// A bundled level run in-process (see tests/support/SceneRun.h), with the helpers the level
// tests share: the player "Jugador", its place and points, and the roaming viruses cleared away.
#pragma once

#include "core/physics/Body.h"
#include "player/jugadorEstado.h"
#include "tests/support/SceneRun.h"

namespace mx::test {

class LevelRun : public SceneRun {
protected:
    jugadorEstado& state() { return *at("Jugador").get<jugadorEstado>(); }
    /// The player, at rest at a point of the level.
    void putPlayer(float x, float y) {
        at("Jugador").transform().setPosition({x, y, 0});
        at("Jugador").get<Body>()->setVelocity({0, 0});
    }
    void setPoints(int p) {
        state().puntos = p;
        state().DatosJugador->puntuacionJugador = p;
    }
    [[nodiscard]] int points() { return state().DatosJugador->puntuacionJugador; }
    /// Leaves the level to the encounters at hand: the roaming viruses and their spawners go.
    void clearRoamingEnemies() {
        for (const char* w : {"Oleadas", "Hornada1", "Hornada2"}) engine().removeNow(at(w));
        for (const char* tag : {"enemigo", "enemigoDos"})
            for (SceneObject* o : engine().findAllTagged(tag))
                if (o->name().rfind("virus", 0) == 0 || o->name().rfind("mutado", 0) == 0)
                    engine().removeNow(*o);
    }
};

}  // namespace mx::test
