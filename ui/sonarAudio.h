// Plays a sound when its object starts.
#pragma once

#include "core/Assets.h"
#include "core/AudioSource.h"
#include "core/Behaviour.h"
#include "core/Registry.h"

namespace mx {

/// Before the first frame: keeps this object's AudioSource in `miAudio`, sets its clip to
/// `sonido` and plays it.
class sonarAudio final : public Behaviour {
public:
    Handle<AudioSource> miAudio;
    ClipRef sonido;

    void onFirstFrame() override;
    static void describe(Describe<sonarAudio>& d);
};

}  // namespace mx
