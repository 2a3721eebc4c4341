// The two score panels of the share screen, and the share and return buttons that step aside
// for a second while a picture is taken.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Before the first frame both placeholders hide. MostrarCanvasUno() hides `CanvasDos` (the
/// first panel beneath shows), MostrarCanvasDos() shows it. EsconderShareReturn() hides
/// `botonShare` and `botonReturn`, shows `vacioUno` and `vacio2` in their place and starts
/// `MostrarBotones`, which swaps them back 1 s later; each call starts its own, and the first
/// to finish restores the buttons.
class gestionCanvasShare final : public Behaviour {
public:
    static constexpr float kOculto = 1.0f;

    Handle<SceneObject> CanvasUno;
    Handle<SceneObject> CanvasDos;
    Handle<SceneObject> botonShare;
    Handle<SceneObject> botonReturn;
    Handle<SceneObject> vacioUno;
    Handle<SceneObject> vacio2;

    void onFirstFrame() override;
    void MostrarCanvasUno();
    void MostrarCanvasDos();
    void EsconderShareReturn();
    Sequence MostrarBotones();

    static void describe(Describe<gestionCanvasShare>& d);

private:
    void botones(bool visibles);
};

}  // namespace mx
