// The pause panel's own buttons: resume and back to the menu, and its volume sliders showing
// the mixer's values each time the panel comes up.
#pragma once

#include <string>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

class pausa;
class Slider;

/// Sits on the root of the pause panel (template "PanelPausa"), next to the `gestionMenu` its
/// sliders are bound to and the `quitar` of its quit button. `pausa` is the level's pause,
/// handed over by `mostrarPanelPausa` when it makes the panel.
/// - `Reanudar()` does what the key "p" does while the game is paused, so it resumes from a
///   pause by key and by the button alike; pressed while the game runs it does nothing.
/// - `VolverAlMenu()` resumes the same way (the time scale outlives scene loads, and the menu
///   and the levels need game time to run) and loads the scene `escenaMenu`.
/// - `Mostrar()` (called when the panel comes up) sets `sliderMusica` to the mixer's
///   "volMusica" and `sliderEfectos` to its "volEfectos" without running their bindings, so
///   the sliders show the volume that plays. The menu's sliders are crossed: the one labelled
///   music is bound to `ControlVolumenEfectos`, which sets "volMusica"; the panel's are too.
class panelPausa final : public Behaviour {
public:
    Handle<pausa> pausaNivel;
    Handle<Slider> sliderMusica;
    Handle<Slider> sliderEfectos;
    std::string escenaMenu = "01menu";

    void Reanudar();
    void VolverAlMenu();
    void Mostrar();

    static void describe(Describe<panelPausa>& d);
};

}  // namespace mx
