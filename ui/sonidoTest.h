// A test sound on a button.
#pragma once

#include "core/media/Assets.h"
#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// SonidoDelTest keeps this object's AudioSource in `miAudio` and plays `sonidoDelTest` on it
/// as a one-shot.
class sonidoTest final : public Behaviour {
public:
    Handle<AudioSource> miAudio;
    ClipRef sonidoDelTest;

    void SonidoDelTest();
    static void describe(Describe<sonidoTest>& d);
};

}  // namespace mx
