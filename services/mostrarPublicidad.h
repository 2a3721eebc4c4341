// An empty advert behaviour: no fields, nothing on start or on any frame.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

class mostrarPublicidad final : public Behaviour {
public:
    static void describe(Describe<mostrarPublicidad>& d);
};

}  // namespace mx
