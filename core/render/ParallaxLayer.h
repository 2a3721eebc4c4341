// A background layer that scrolls slower than the ground: drawn where its object's sprite would
// be, moved across with the view by a part of the view's own movement (the levels scroll
// sideways; up and down the layer stays where it stands), and repeated side by side to fill the
// screen's width when asked. The sky follows the view all the way (the sun stays in the sky),
// far hills most of the way, near trees a little.
#pragma once

#include "core/object/Component.h"
#include "core/object/Registry.h"

namespace mx {

class ParallaxLayer final : public Component {
public:
    /// How much of the view's movement across the layer follows: 0 stays in the world like the
    /// ground, 1 stays on the screen like the sky; between, the layer scrolls at (1 - follow) of
    /// the ground's speed. Measured from the object's position: with the view centred there, the
    /// layer is drawn where it stands.
    float follow = 0.5f;
    /// Copies side by side, one sprite width apart, so that the layer fills the screen's width
    /// wherever the view is.
    bool repeat = true;
    static void describe(Describe<ParallaxLayer>& d);
};

}  // namespace mx
