// The quit button.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// QuitarElJuego logs "ha quitado el juego" and quits the application.
class quitar final : public Behaviour {
public:
    void QuitarElJuego();
    static void describe(Describe<quitar>& d);
};

}  // namespace mx
