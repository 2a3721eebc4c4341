// A shake of its object's local position for a given time and strength (a camera, usually).
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// No fields. `Shake(duration, magnitude)` makes the sequence for the caller to start on this
/// behaviour (`startSequence(shake.Shake(0.3f, 0.2f), "Shake")`): every frame while less than
/// `duration` game seconds have passed, the local x and y become random values in
/// [-magnitude, magnitude] (x drawn first; z kept), then the position it had is restored. The
/// offsets replace x and y, so the object should sit at local (0, 0). A duration of 0 restores
/// at once and takes no frame.
class CameraShake final : public Behaviour {
public:
    [[nodiscard]] Sequence Shake(float duration, float magnitude);

    static void describe(Describe<CameraShake>& d);
};

}  // namespace mx
