// The standing display under its second name: one of ten position markers, chosen every frame by
// the points.
#pragma once

#include "world/CicloPosiciones.h"

namespace mx {

/// A position cycler (see CicloPosiciones) with nothing of its own.
class misPosiciones final : public CicloPosiciones {
public:
    static void describe(Describe<misPosiciones>& d);
};

}  // namespace mx
