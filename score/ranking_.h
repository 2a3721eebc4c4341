// A ranking marker that scene objects may carry: no fields and no effect.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

class ranking_ final : public Behaviour {
public:
    static void describe(Describe<ranking_>& d);
};

}  // namespace mx
