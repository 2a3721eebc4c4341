// A glint on a UI picture: every `period` seconds of real time (the first after `delay`) the
// object's widgets swell to `peakScale` times their size and back within `length` seconds,
// while its Image's colour brightens toward white by up to `glow`. Between pulses they rest at
// `restScale` (0 hides them: a sparkle that shows only while it shines). Its children swell
// with it about the centre of the object's Image (or Text).
#pragma once

#include "core/object/Component.h"
#include "core/object/Registry.h"

namespace mx {

class Pulse final : public Component {
public:
    float period = 2.4f;
    float length = 0.6f;
    float delay = 0;
    float restScale = 1;
    float peakScale = 1.15f;
    float glow = 0.4f;

    /// How far into its swell the pulse is now: 0 at rest, 1 at its peak (half way through).
    [[nodiscard]] float amount() const;
    [[nodiscard]] float scale() const { return restScale + (peakScale - restScale) * amount(); }
    [[nodiscard]] float brightening() const { return glow * amount(); }

    static void describe(Describe<Pulse>& d);

protected:
    void onActiveChanged(bool on) override;

private:
    double startedAt_ = 0;  // real time it came on
};

}  // namespace mx
