// Plays a sound when its object starts.
#pragma once

#include "core/media/Assets.h"
#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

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
