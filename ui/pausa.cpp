// Pause and resume: time scale, scene music, the button's sprite and the player's flag.
#include "ui/pausa.h"

#include "core/Engine.h"
#include "core/media/AudioSource.h"
#include "core/ui/Widgets.h"
#include "player/jugadorEstado.h"
#include "shared/BehaviourSupport.h"

namespace mx {

namespace {
// Switches the game between running and paused. The key and the button each decide on a direction
// in their own way, then hand it with a clip to aplicar, which changes music, sprite, time scale
// and player flag together.
constexpr const char* kName = "pausa";
}  // namespace

void pausa::aplicar(bool pausar, const ClipRef& sonido) {
    setActiveIfSet(musicaEscena, !pausar);
    // This handle lives just for the call; no field here keeps the source.
    Handle<AudioSource> audio;
    playClick(*this, kName, audio, sonido);
    if (Image* img = i1.get())
        img->setSprite(engine().assets().sprite(pausar ? "botonPlay" : "botonPausa"));
    engine().setTimeScale(pausar ? 0.0f : 1.0f);
    if (jugadorEstado* j = jugadorEstado::instacia.get()) j->tiempoEsActivo = !pausar;
}

void pausa::onFrame() {
    if (engine().input().keyDown("p")) PulsarTecla();
}

void pausa::PulsarTecla() {
    const float scale = engine().timeScale();
    // Exact float comparison works because aplicar writes exactly 0.0f or 1.0f.
    if (scale == 1.0f)
        aplicar(true, botonDePausaIn);
    else if (scale == 0.0f)
        aplicar(false, botonDePausaOut);
}

void pausa::Pause() {
    contar1 += 1;
    // Counted after the increment: press 1 gives 1 and pauses, press 2 gives 0 and resumes.
    const bool pausar = contar1 % 2 != 0;
    comprobar = !pausar;
    aplicar(pausar, pausar ? botonDePausaOut : botonDePausaIn);
}

void pausa::describe(Describe<pausa>& d) {
    d.field("i1", &pausa::i1)
        .field("contar1", &pausa::contar1)
        .field("comprobar", &pausa::comprobar)
        .field("botonDePausaIn", &pausa::botonDePausaIn)
        .field("botonDePausaOut", &pausa::botonDePausaOut)
        .field("musicaEscena", &pausa::musicaEscena);
    d.op("Pause", &pausa::Pause);
}

}  // namespace mx
