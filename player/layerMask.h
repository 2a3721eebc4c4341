// A plain holder of a layer mask set in the scene; no behaviour of its own.
#pragma once

#include "core/Behaviour.h"
#include "core/Registry.h"

namespace mx {

class layerMask final : public Behaviour {
public:
    LayerMask mascara;

    static void describe(Describe<layerMask>& d);
};

}  // namespace mx
