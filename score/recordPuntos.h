// A score marker that scene objects may carry: no fields and no effect.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

class recordPuntos final : public Behaviour {
public:
    static void describe(Describe<recordPuntos>& d);
};

}  // namespace mx
