// The stick boss's hit area: the strike that pushes the player up and hurts it.
#pragma once

#include <cstdint>

#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// On the boss's hit-area child, with a sensor collider and an audio source. Every new contact
/// of a "Player" fires "ataque" on the animator of `kortel`, plays `sonidoAtaque` once, stops
/// the player's body, pushes it up by (0, `fuerzaEmpuje`) and hurts it by `damage` through the
/// player state.
class kortelDania final : public Behaviour {
public:
    float fuerzaEmpuje = 25;
    std::int32_t damage = 0;
    Handle<SceneObject> kortel;
    Handle<AudioSource> miAudio;
    ClipRef sonidoAtaque;

    void onFirstFrame() override;
    void onAreaEnter(Collider& other) override;

    static void describe(Describe<kortelDania>& d);
};

}  // namespace mx
