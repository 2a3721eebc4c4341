// The one-off connectivity check: the device's reachability when the object starts; without a
// network a character sign shows and the game quits after a delay.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Before the first frame: "Hay internet" when reachable in any way, and nothing more ever;
/// else "No hay Internet, quito el juego", `fustinoConexion` shows and the timer
/// `RestaurarOcultar` hides it and quits `tiempoOcultar` seconds later.
class checkInternetBasico final : public Behaviour {
public:
    Handle<SceneObject> fustinoConexion;
    float tiempoOcultar = 0;

    void onFirstFrame() override;
    void RestaurarOcultar();

    static void describe(Describe<checkInternetBasico>& d);
};

}  // namespace mx
