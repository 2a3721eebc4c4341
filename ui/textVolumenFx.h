// A behaviour that menu objects may carry and that does nothing.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// No fields and no effect at any time; kept so the scenes that carry it load.
class textVolumenFx final : public Behaviour {
public:
    static void describe(Describe<textVolumenFx>& /*d*/) {}
};

}  // namespace mx
