// The points display that survives scene loads and shows the player record on a text label.
#pragma once

#include <cstdint>
#include <memory>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/protocols/Brisko.h"
#include "core/ui/Widgets.h"

namespace mx {

/// onLoad() marks its object to survive scene loads and, when the record holds points, shows
/// them and stores `misPuntos` under "_misPuntos" (saved at once); onFirstFrame() shows the record
/// again and takes it into `misPuntos`. Later changes reach the HUD through the player state.
class PuntosBrisko final : public Behaviour {
public:
    Handle<Text> enlacePuntos;
    std::shared_ptr<Brisko> DatosJugador;
    std::int32_t misPuntos = 0;

    void onLoad() override;
    void onFirstFrame() override;

    static void describe(Describe<PuntosBrisko>& d);
};

}  // namespace mx
