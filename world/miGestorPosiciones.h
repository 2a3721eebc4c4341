// The standing display whose ninth position blinks with a sound.
#pragma once

#include "core/media/Assets.h"
#include "world/CicloPosiciones.h"

namespace mx {

/// A position cycler (see CicloPosiciones) that, on every frame whose points lie in band 2
/// (from `valor1` to below `valor2`), starts one more `MiPosicion9` right after showing
/// `posicion9`: the sound at once, then `posicion9` hidden, shown with the sound, hidden,
/// shown with the sound, hidden and shown, each step `intermitencia` s after the last. The
/// sequences run side by side and keep toggling after the band has changed, until they end
/// or the next frame's choice hides the marker. The sound plays one-shot on the object's own
/// AudioSource.
class miGestorPosiciones final : public CicloPosiciones {
public:
    float intermitencia = 0;
    ClipRef sonidoPosicion;

    static void describe(Describe<miGestorPosiciones>& d);

protected:
    void alMostrar(int band) override;

private:
    Sequence MiPosicion9();
    void sonar();
    bool sinAudioAvisado_ = false;  // the missing source is reported once, not every blink
};

}  // namespace mx
