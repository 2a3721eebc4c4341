// The post-processing stack: a volume whose profile holds screen-wide effect settings
// (chromatic aberration, colour grading, lens distortion, vignette). The values are plain and
// observable (dumps, tests); a front end that draws the screen reads them each frame.
#pragma once

#include "core/Math.h"
#include "core/object/Component.h"
#include "core/object/SceneObject.h"

namespace mx {

template <class T>
class Describe;

/// Base of the effect settings a volume's profile holds. The component's enabled flag says
/// whether the effect is part of the profile at all; its values say how strong it is.
class PostProcessEffect : public Component {};

/// Colour fringes at the screen's edges. `intensity` 0 (none) to 1.
class ChromaticAberration final : public PostProcessEffect {
public:
    float intensity = 0;
    static void describe(Describe<ChromaticAberration>& d);
};

/// White balance of the whole picture: `temperature` -100 (cold, blue) to 100 (warm, yellow);
/// `tint` -100 (green) to 100 (magenta). 0 leaves the picture as it is.
class ColorGrading final : public PostProcessEffect {
public:
    float temperature = 0;
    float tint = 0;
    static void describe(Describe<ColorGrading>& d);
};

/// Barrel (positive) or pincushion (negative) distortion, -100 to 100; `scale` zooms the
/// result (1: none) so that the edges stay covered.
class LensDistortion final : public PostProcessEffect {
public:
    float intensity = 0;
    float scale = 1;
    static void describe(Describe<LensDistortion>& d);
};

/// Darkened screen edges: `intensity` 0 to 1, `smoothness` 0.01 to 1 of the fall-off, in
/// `color`.
class Vignette final : public PostProcessEffect {
public:
    float intensity = 0;
    float smoothness = 0.2f;
    Color color{0, 0, 0, 1};
    static void describe(Describe<Vignette>& d);
};

/// A post-processing volume. Its profile is the set of effect components on its own object
/// (one of each type; the first counts). `isGlobal` volumes cover the whole screen; `weight`
/// (0 to 1) blends the profile in, and of several live volumes the highest `priority` wins.
class PostProcessVolume final : public Component {
public:
    bool isGlobal = true;
    float weight = 1;
    float priority = 0;

    /// The profile's settings of effect type T, or nullptr when the profile has none.
    template <class T>
    [[nodiscard]] T* setting() const {
        return object().get<T>();
    }

    static void describe(Describe<PostProcessVolume>& d);
};

}  // namespace mx
