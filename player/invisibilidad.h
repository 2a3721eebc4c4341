// An empty behaviour that scene objects may carry without effect.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

class invisibilidad final : public Behaviour {
public:
    static void describe(Describe<invisibilidad>& d);
};

}  // namespace mx
