// The parallax layer's scene data.
#include "core/render/ParallaxLayer.h"

#include <cmath>
#include <string>

namespace mx {

namespace {

// Registers the layer's two fields with the scene data, along with a check whose text is empty
// when follow is valid; NaN needs isfinite, as it passes both range comparisons.
std::string checkFollow(const ParallaxLayer& l) {
    if (!std::isfinite(l.follow) || l.follow < 0 || l.follow > 1)
        return "follow must be from 0 (moves with the world) to 1 (stays on the screen)";
    return {};
}

}  // namespace

void ParallaxLayer::describe(Describe<ParallaxLayer>& d) {
    d.field("follow", &ParallaxLayer::follow)
        .field("repeat", &ParallaxLayer::repeat)
        .check(&checkFollow);
}

}  // namespace mx
