// Resume, back to the menu, and the sliders' values on show.
#include "ui/panelPausa.h"

#include "core/Engine.h"
#include "core/media/AudioSource.h"
#include "core/ui/Widgets.h"
#include "ui/pausa.h"

namespace mx {

// Resumes the game, leaves for the menu and brings the sliders in line with the mixer. The time
// scale being 0 is what counts as paused, and a panel without a level pause sets it back to 1
// itself.
void panelPausa::Reanudar() {
    if (engine().timeScale() != 0.0f) return;
    if (pausa* p = pausaNivel.get())
        p->PulsarTecla();
    else
        engine().setTimeScale(1);
}

void panelPausa::VolverAlMenu() {
    // Does nothing if the game already runs, so the load follows either way.
    Reanudar();
    engine().loadScene(escenaMenu);
}

void panelPausa::Mostrar() {
    auto show = [this](const Handle<Slider>& slider, const char* parameter) {
        float v = 0;
        // An unset slider or a parameter the mixer does not know leaves that slider as it was.
        if (Slider* s = slider.get(); s && engine().mixer().getFloat(parameter, v))
            s->setValueQuiet(v);
    };
    show(sliderMusica, "volMusica");
    show(sliderEfectos, "volEfectos");
}

void panelPausa::describe(Describe<panelPausa>& d) {
    d.field("pausaNivel", &panelPausa::pausaNivel)
        .field("sliderMusica", &panelPausa::sliderMusica)
        .field("sliderEfectos", &panelPausa::sliderEfectos)
        .field("escenaMenu", &panelPausa::escenaMenu);
    d.op("Reanudar", &panelPausa::Reanudar)
        .op("VolverAlMenu", &panelPausa::VolverAlMenu)
        .op("Mostrar", &panelPausa::Mostrar);
}

}  // namespace mx
