// Hides the share screen's controls for a second, so a picture taken then leaves them out.
#pragma once

#include "core/media/Assets.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

class Image;
class Text;

/// OcultarBotones plays `sonidoShare` as a one-shot on this object's AudioSource, disables
/// the `botonA` image and both caption labels, makes `botonB`..`botonG` inactive and sets
/// `restablecerBotones`; then it starts `RestablecerBotones` (1 s later everything shows
/// again and the flag clears) and, unless one runs, `OcultandoBotones` (`procesando` for
/// 1 s). Every press starts its own restore, so after several presses the controls come back
/// 1 s after the first and stay. Unset references are skipped.
class ocultandoBotones final : public Behaviour {
public:
    /// A one-second busy period is running.
    bool procesando = false;
    ClipRef sonidoShare;
    Handle<Image> botonA;
    Handle<Text> compartir_Spanish;
    Handle<Text> compartir_English;
    Handle<SceneObject> botonB, botonC, botonD, botonE, botonF, botonG;
    /// True while the controls are hidden.
    bool restablecerBotones = false;

    void OcultarBotones();
    Sequence OcultandoBotones();
    Sequence RestablecerBotones();

    static void describe(Describe<ocultandoBotones>& d);

private:
    void mostrar(bool on);
};

}  // namespace mx
