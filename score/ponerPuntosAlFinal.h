// The final score screen's result line: the points label's text followed by " puntazos!!!".
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/ui/Widgets.h"

namespace mx {

/// Before its first frame takes the Text labels "PuntosBrisko" and "resultado" below the active
/// object "CanvasHudDos" and runs CargarTexto(), which sets `coletilla` to the text of
/// `textoPuntosBrisko` followed by " puntazos!!!". Whatever fills the points label must do so
/// before this behaviour's first frame (the miRanking holder does when loaded, or before its
/// own first frame when it comes earlier in the scene).
class ponerPuntosAlFinal final : public Behaviour {
public:
    Handle<Text> textoPuntosBrisko;
    Handle<Text> coletilla;

    void onFirstFrame() override;
    void CargarTexto();

    static void describe(Describe<ponerPuntosAlFinal>& d);
};

}  // namespace mx
