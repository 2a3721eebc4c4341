// The two button sounds of the menus.
#pragma once

#include "core/media/Assets.h"
#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Each press finds this object's AudioSource (kept in `miAudio`) and plays sound A or B on
/// it as a one-shot.
class botonManager final : public Behaviour {
public:
    Handle<AudioSource> miAudio;
    ClipRef sonidoBotonA;
    ClipRef sonidoBotonB;

    void DispararSonidoBotonA();
    void DispararSonidoBotonB();

    static void describe(Describe<botonManager>& d);
};

}  // namespace mx
