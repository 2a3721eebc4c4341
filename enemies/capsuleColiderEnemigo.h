// A holder that looks for its enemy's capsule collider and leaves it as it is.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Looks, before its first frame and every physics step, for a capsule collider on its object
/// and takes no action whether it finds one or not: an enemy without one keeps it that way.
class capsuleColiderEnemigo final : public Behaviour {
public:
    void onFirstFrame() override;
    void onPhysicsStep() override;

    static void describe(Describe<capsuleColiderEnemigo>&) {}

private:
    void buscar() const;
};

}  // namespace mx
