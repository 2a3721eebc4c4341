// A pickup that moves up and down between its start height and a higher one.
#pragma once

#include "core/Math.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// `posInicio` is the local position before the first frame. Every frame: below its height the
/// direction turns up, above `posFinal`'s height it turns down, then the object moves by
/// `direccion` × `velocidad` × frame time along its own axes. A zero starting direction stays
/// still until the object is below its start height.
class itemSubeBaja final : public Behaviour {
public:
    float velocidad = 2;
    Vec3 direccion{0, 0, 0};
    Vec3 posFinal{0, 0, 0};
    Vec3 posInicio{0, 0, 0};

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(Describe<itemSubeBaja>& d);
};

}  // namespace mx
