// A level hazard (spikes, a hot plate): hurts what enters its trigger area.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Hands `damage` through the damage protocol to whatever collider enters its trigger area, so
/// the struck object's tag decides who takes it (the player state for "Player"). A player whose
/// hit area is switched off (arriving, respawning) is not touched and takes nothing.
class peligroContacto final : public Behaviour {
public:
    int damage = 50;
    /// Hits that something took so far.
    int golpes = 0;

    void onAreaEnter(Collider& other) override;

    static void describe(Describe<peligroContacto>& d);
};

}  // namespace mx
