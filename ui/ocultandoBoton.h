// Hides the share button's caption for a second, so a picture taken then leaves it out.
#pragma once

#include "core/media/Assets.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

class Text;

/// OcultarBoton plays `sonidoShare` as a one-shot on this object's AudioSource and disables
/// the `textoShare` label; unless a hide is already running it starts `OcultandoBoton`,
/// which sets `procesando`, waits 1 s and shows the caption again. Presses within the second
/// start none, so the caption comes back 1 s after the first. A hide cut short by the object
/// going inactive leaves the caption hidden, but the next press starts a new one.
class ocultandoBoton final : public Behaviour {
public:
    /// A hide period is running.
    bool procesando = false;
    ClipRef sonidoShare;
    Handle<Text> textoShare;

    void OcultarBoton();
    Sequence OcultandoBoton();

    static void describe(Describe<ocultandoBoton>& d);
};

}  // namespace mx
