// Sets the player record's points back to zero (bound to a button or an animation event).
#pragma once

#include <memory>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/protocols/Brisko.h"

namespace mx {

class PuntosPersACero final : public Behaviour {
public:
    std::shared_ptr<Brisko> DatosJugador;

    /// Record to 0; labels show it at their next redraw.
    void Reset();

    static void describe(Describe<PuntosPersACero>& d);
};

}  // namespace mx
