// A hit area that hurts the player on every new contact and never disarms.
#pragma once

#include <cstdint>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// A "Player" entering its trigger area has its body stopped and pushed up by `fuerzaEmpuje`
/// and takes `damage` through the player state, every time it enters.
class bromwelDamage final : public Behaviour {
public:
    float fuerzaEmpuje = 25;
    std::int32_t damage = 0;

    void onAreaEnter(Collider& other) override;

    static void describe(Describe<bromwelDamage>& d);
};

}  // namespace mx
