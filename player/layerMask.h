// A plain holder of a layer mask set in the scene; no behaviour of its own.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

class layerMask final : public Behaviour {
public:
    LayerSet mascara;

    static void describe(Describe<layerMask>& d);
};

}  // namespace mx
