// Menu buttons and the crossed volume sliders.
#include "ui/gestionMenu.h"

#include "core/Engine.h"
#include "core/media/AudioSource.h"

namespace mx {

// Passes menu input straight to the engine: slider values to the mixer, buttons to quitting or
// scene loading. miAudioMixer serves just as a switch here, since the values go to the engine's
// own mixer; with the reference empty, a slider move is ignored.
void gestionMenu::ControlVolumenMusica(float _valorMusica) {
    if (miAudioMixer) engine().mixer().setFloat("volEfectos", _valorMusica);
}

void gestionMenu::ControlVolumenEfectos(float _valorEfectos) {
    if (miAudioMixer) engine().mixer().setFloat("volMusica", _valorEfectos);
}

void gestionMenu::BotonQuitar() { engine().quit(); }

void gestionMenu::CargaNivel(std::int32_t _nivelParam) { engine().loadScene(_nivelParam); }

void gestionMenu::describe(Describe<gestionMenu>& d) {
    d.field("miAudioMixer", &gestionMenu::miAudioMixer);
    d.op("ControlVolumenMusica", &gestionMenu::ControlVolumenMusica)
        .op("ControlVolumenEfectos", &gestionMenu::ControlVolumenEfectos)
        .op("BotonQuitar", &gestionMenu::BotonQuitar)
        .op("CargaNivel", &gestionMenu::CargaNivel);
}

}  // namespace mx
