// A ranking marker that scene objects may carry: no fields and no effect.
#pragma once

#include "core/Behaviour.h"
#include "core/Registry.h"

namespace mx {

class ranking_ final : public Behaviour {
public:
    static void describe(Describe<ranking_>& d);
};

}  // namespace mx
