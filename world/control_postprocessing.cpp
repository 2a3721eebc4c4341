// Switching the screen distortion on and off.
#include "world/control_postprocessing.h"

#include "shared/BehaviourSupport.h"

namespace mx {

// Gathers the effect settings from the object's own volume, then drives three of them through
// efectos, which writes either the strong values or zeros. Start-up calls it once to begin
// neutral; later CambiarValores turns the effects on, waits and turns them off. The handles must
// be filled first, because efectos passes over an empty one without a word.
void control_postprocessing::onFirstFrame() {
    const PostProcessVolume* v = get<PostProcessVolume>();
    if (!v) {
        avisar(*this, "the object has no PostProcessVolume");
        return;
    }
    aberracionCromatica = handleOf(v->setting<ChromaticAberration>());
    degradacionColor = handleOf(v->setting<ColorGrading>());
    distorsionDeLente = handleOf(v->setting<LensDistortion>());
    vineta = handleOf(v->setting<Vignette>());
    // Pairs each type name with whether its handle was filled, so a profile lacking just
    // ColorGrading gives one note and the other settings still work.
    const std::pair<const char*, bool> ajustes[] = {
        {"ChromaticAberration", static_cast<bool>(aberracionCromatica)},
        {"ColorGrading", static_cast<bool>(degradacionColor)},
        {"LensDistortion", static_cast<bool>(distorsionDeLente)},
        {"Vignette", static_cast<bool>(vineta)}};
    for (const auto& [tipo, hay] : ajustes)
        if (!hay) avisar(*this, std::string("the volume's profile has no ") + tipo);
    // Overwrites whatever intensities, temperature and tint the scene had set.
    efectos(false);
}

void control_postprocessing::efectos(bool on) {
    if (ChromaticAberration* a = aberracionCromatica.get()) a->intensity = on ? 0.5f : 0;
    if (ColorGrading* c = degradacionColor.get()) {
        c->temperature = on ? 100.0f : 0;
        c->tint = on ? 100.0f : 0;
    }
    if (LensDistortion* l = distorsionDeLente.get()) l->intensity = on ? -25.0f : 0;
}

// Started by name, so the string must match the one given to sequence() in describe.
void control_postprocessing::ActivarEfectos() { startSequence("CambiarValores"); }

Sequence control_postprocessing::CambiarValores() {
    log("entra en la funcion");
    efectos(true);
    // Counts game time: a pause at time scale 0 holds the effects on for longer.
    co_await waitSeconds(kDuracion);
    efectos(false);
}

void control_postprocessing::describe(Describe<control_postprocessing>& d) {
    d.field("volume", &control_postprocessing::volume)
        .field("aberracionCromatica", &control_postprocessing::aberracionCromatica)
        .field("degradacionColor", &control_postprocessing::degradacionColor)
        .field("distorsionDeLente", &control_postprocessing::distorsionDeLente)
        .field("vineta", &control_postprocessing::vineta)
        .op("ActivarEfectos", &control_postprocessing::ActivarEfectos)
        .sequence("CambiarValores", &control_postprocessing::CambiarValores);
}

}  // namespace mx
