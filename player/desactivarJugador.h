// Switches the player object off on request (a button or an animation event).
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

class desactivarJugador final : public Behaviour {
public:
    Handle<SceneObject> jugador;

    /// Makes `jugador` inactive (its sequences end with it).
    void Desactivar();

    static void describe(Describe<desactivarJugador>& d);
};

}  // namespace mx
