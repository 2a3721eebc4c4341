// The standing display of a level: one of ten position markers, chosen every frame by the points.
#pragma once

#include "world/CicloPosiciones.h"

namespace mx {

/// A position cycler (see CicloPosiciones) with nothing of its own.
class gestorPosiciones final : public CicloPosiciones {
public:
    static void describe(Describe<gestorPosiciones>& d);
};

}  // namespace mx
