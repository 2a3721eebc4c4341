// One portal of a pair: the player who walks in is placed at this portal's point, and a lock
// shared by the pair keeps the other portal from sending the player straight back.
#pragma once

#include <cstdint>

#include "core/media/Animator.h"
#include "core/media/Assets.h"
#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Sits on an object with a sensor collider, an Animator and an AudioSource; `otroPortal` is
/// the other portal of the pair, with its own teletransporte. Acts on colliders tagged
/// "Player" only.
///
/// Enter: "damage" on the own animator; unless the other portal's `puedeTeletransportar` is
/// set (the player has just come through the pair), the sound plays, the object that carries
/// the entering collider is put at `misCoordenadas` (its position only) and both halves of
/// the lock are set. Leave: "damage2", and `ActivarTeletransporte`: 2 s later, if the other
/// half is still set, both halves are cleared and the check runs again 2 s later. So the lock
/// lasts about 2 s from a teleport, plus the time the player stays in the arrival portal.
class teletransporte final : public Behaviour {
public:
    static constexpr float kEsperaBloqueo = 2;

    /// Fetched from the own object at each teleport.
    Handle<AudioSource> miAudio;
    ClipRef miTeletransporte;
    Vec3 misCoordenadas{0, 0, 0};
    Handle<SceneObject> otroPortal;
    /// Nothing reads or writes it.
    std::int32_t portalActual = 0;
    /// This portal's half of the pair's lock.
    bool puedeTeletransportar = false;
    /// Fetched once before the first frame.
    Handle<Animator> miAnimador;

    void onFirstFrame() override;
    void onAreaEnter(Collider& other) override;
    void onAreaLeave(Collider& other) override;

    static void describe(Describe<teletransporte>& d);

private:
    Sequence ActivarTeletransporte();
    /// The other portal's teletransporte, or nullptr (reported once: a set-up fault).
    teletransporte* otro();
    void disparar(const char* trigger);
    bool sinOtroAvisado_ = false;
};

}  // namespace mx
