// A force shield around the player: off until a pickup switches it on.
#pragma once

#include <cstdint>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// On an object found by name ("escudoFuerza", "escudoFuerzaDos") with a sensor CircleCollider
/// and a SpriteRenderer. Before its first frame it switches both off; the object stays active so
/// that its pickup can find it. While on, whatever enters it is struck (forceShieldStrike):
/// normal viruses die, the stick boss takes `damage`, both are pushed up by `fuerzaEmpuje`.
class escudoFuerza final : public Behaviour {
public:
    std::int32_t damage = 0;
    float fuerzaEmpuje = 0;

    void onFirstFrame() override;
    void onAreaEnter(Collider& other) override;

    static void describe(Describe<escudoFuerza>& d);
};

}  // namespace mx
