// The points of the game just played, on a label of a screen that follows it (the game over).
#pragma once

#include <memory>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/protocols/Brisko.h"
#include "core/ui/Widgets.h"

namespace mx {

/// Before its first frame it shows the record's `puntuacionJugador` on `texto` as decimal text.
/// Unlike the surviving points holders it stays with its scene, so a screen visited every game
/// adds nothing that outlives it. An unset `DatosJugador` or `texto` is reported once.
class mostrarPuntosPartida final : public Behaviour {
public:
    std::shared_ptr<Brisko> DatosJugador;
    Handle<Text> texto;

    void onFirstFrame() override;

    static void describe(Describe<mostrarPuntosPartida>& d);
};

}  // namespace mx
