// The shooting boss's hit area: pushes the player up and hurts it on every new contact.
#pragma once

#include <cstdint>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// On a child of the boss with a sensor collider. A "Player" entering it has its body stopped,
/// pushed up by an impulse of (0, `fuerzaEmpuje`) and takes `damage` through the player state.
class gumbarDania final : public Behaviour {
public:
    float fuerzaEmpuje = 25;
    std::int32_t damage = 0;

    void onAreaEnter(Collider& other) override;

    static void describe(Describe<gumbarDania>& d);
};

}  // namespace mx
