// A character that flinches and shows a text for 5 s each time a radish hits it.
#pragma once

#include "core/media/Animator.h"
#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// A collider tagged "rabano" entering fires "damage", plays `sonidoDamage` once and shows
/// `texto` for 5 s. A second hit shows it again; the first hit's hiding still comes 5 s after
/// the first hit.
class fachaScript final : public Behaviour {
public:
    Handle<Animator> miAnimador;
    Handle<AudioSource> miAudio;
    ClipRef sonidoDamage;
    Handle<SceneObject> texto;

    void onFirstFrame() override;
    void onAreaEnter(Collider& other) override;

    static void describe(Describe<fachaScript>& d);

private:
    Sequence MostrarTexto();
};

}  // namespace mx
