// Switches the player object on before the first frame.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

class activarJugador final : public Behaviour {
public:
    Handle<SceneObject> jugador;

    /// Makes `jugador` active.
    void onFirstFrame() override;

    static void describe(Describe<activarJugador>& d);
};

}  // namespace mx
