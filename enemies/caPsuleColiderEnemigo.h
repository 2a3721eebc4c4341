// An empty behaviour that enemy objects may carry without effect.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// No fields; its per-frame hooks do nothing.
class caPsuleColiderEnemigo final : public Behaviour {
public:
    static void describe(Describe<caPsuleColiderEnemigo>&) {}
};

}  // namespace mx
