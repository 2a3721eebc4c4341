// The 5 s screen distortion: strong chromatic aberration, warm tinted colour grading and a lens
// bulge, switched on by a button and off again by itself.
#pragma once

#include "core/media/PostProcessing.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Sits on the object of a PostProcessVolume whose profile (the effect components on that
/// object) holds ChromaticAberration, ColorGrading, LensDistortion and Vignette. Before the
/// first frame the four settings are taken from the own object's volume (whatever `volume`
/// names) and the effects are set off. `ActivarEfectos()` starts `CambiarValores`: the log line
/// "entra en la funcion", the effects on (aberration 0.5, temperature 100, tint 100, lens
/// distortion -25), 5 s, off again (all 0). Of two runs side by side the first to end switches
/// them off. The vignette is never changed.
class control_postprocessing final : public Behaviour {
public:
    static constexpr float kDuracion = 5;

    /// Set per object; the volume of the own object is the one used.
    Handle<PostProcessVolume> volume;
    Handle<ChromaticAberration> aberracionCromatica;
    Handle<ColorGrading> degradacionColor;
    Handle<LensDistortion> distorsionDeLente;
    Handle<Vignette> vineta;

    void onFirstFrame() override;
    void ActivarEfectos();

    static void describe(Describe<control_postprocessing>& d);

private:
    Sequence CambiarValores();
    void efectos(bool on);
};

}  // namespace mx
