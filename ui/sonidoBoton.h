// Plays a sound when its object is loaded (a screen's "back" sound).
#pragma once

#include "core/media/Assets.h"
#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// When the object is loaded: keeps this object's AudioSource in `miAudio` and plays
/// `sonidoVolver` on it as a one-shot. The step is also the operation "onLoad", so a button
/// may play it again.
class sonidoBoton final : public Behaviour {
public:
    Handle<AudioSource> miAudio;
    ClipRef sonidoVolver;

    void onLoad() override;
    static void describe(Describe<sonidoBoton>& d);
};

}  // namespace mx
