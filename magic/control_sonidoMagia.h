// The magic's sound and the need-another-beer reminder, for buttons and animation events.
#pragma once

#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Before its first frame it takes its object's audio source into `miAudio`, adding one when
/// there is none. SonidoMagia plays `sonidoMagia` on it as a full play (replacing what it
/// played); ActivarTexto starts the blinking reminder of the coroutinaTexto on `otroGameObject`.
class control_sonidoMagia final : public Behaviour {
public:
    Handle<AudioSource> miAudio;
    ClipRef sonidoMagia;
    Handle<SceneObject> otroGameObject;

    void onFirstFrame() override;
    void SonidoMagia();
    void ActivarTexto();

    static void describe(Describe<control_sonidoMagia>& d);
};

}  // namespace mx
