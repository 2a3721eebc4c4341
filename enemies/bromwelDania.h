// The virus's hit area: pushes the player up, hurts it and disarms itself for 2.5 s.
#pragma once

#include <cstdint>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// On the virus's child "bromwelDania", with a capsule sensor collider. A "Player" entering it
/// logs "ha chocado", has its body stopped and pushed up by `fuerzaEmpuje`, takes `damage`
/// through the player state, and the collider stays off for 2.5 s (ActivarDamage).
///
/// While the player's health is 0 (dying) the collider is kept off; once the player is back
/// with health above 0 it is switched on again, unless an ActivarDamage wait still runs.
class bromwelDania final : public Behaviour {
public:
    float fuerzaEmpuje = 25;
    std::int32_t damage = 0;

    void onFrame() override;
    void onAreaEnter(Collider& other) override;

    static void describe(Describe<bromwelDania>& d);

private:
    Sequence ActivarDamage();
    bool apagadoPorMuerte_ = false;  // switched off while the player was dead
};

}  // namespace mx
