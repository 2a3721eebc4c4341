// The screen-wide effects a frame is drawn with: the profile of the post-processing volume that
// wins (core/media/PostProcessing.h), blended in by its weight, and the plain maths of each effect,
// which every front end draws alike. Nothing here knows how pictures reach the screen.
#pragma once

#include <cstddef>
#include <vector>

#include "core/Math.h"
#include "core/render/DrawList.h"
#include "core/render/View.h"

namespace mx {

class Engine;

/// The effects' values as drawn; the defaults change nothing.
struct ScreenEffects {
    float aberration = 0;   ///< ChromaticAberration intensity, 0 to 1
    float temperature = 0;  ///< ColorGrading, -100 (cold) to 100 (warm)
    float tint = 0;         ///< ColorGrading, -100 (green) to 100 (magenta)
    float lensScale = 1;    ///< LensDistortion scale: the world picture zoomed by it
    float vignette = 0;     ///< Vignette intensity, 0 to 1
    float vignetteSmoothness = 0.2f;
    Color vignetteColor{0, 0, 0, 1};

    /// Red is drawn zoomed in by 1 + fringe() about the centre and blue zoomed out by it, so
    /// that colours part towards the edges and not at all in the middle.
    [[nodiscard]] float fringe() const { return 0.02f * aberration; }
    /// The white balance as a multiplier of each channel, none above 1 (white: no grading).
    [[nodiscard]] Color grade() const;
    /// How much of the vignette colour covers the point `p` of the picture, -1 to 1 from the
    /// centre across and up: 0 in the middle, rising towards the edges and most in the corners.
    [[nodiscard]] float vignetteAt(Vec2 p) const;

    [[nodiscard]] bool grades() const { return temperature != 0 || tint != 0; }
    [[nodiscard]] bool zooms() const { return lensScale != 1; }
    /// Anything to draw at all.
    [[nodiscard]] bool any() const { return aberration > 0 || grades() || zooms() || vignette > 0; }
};

/// The effects of the live global PostProcessVolume of highest `priority` (the first of the
/// scene's equals), each of its profile's live effect components blended in from nothing by
/// its `weight`; none without such a volume. Local volumes (isGlobal false) cover no part of
/// this screen and count for nothing.
[[nodiscard]] ScreenEffects screenEffects(const Engine& engine);

/// Where the picture the effects change ends in a draw list (buildDrawList's order): after the
/// world and its canvases, and after any full-screen, unfaded pictures that open the screen
/// canvas (a backdrop such as a scrolling sky: it hides the world and is the world the player
/// sees). The rest of the screen canvas, the HUD, stays crisp over the effects.
[[nodiscard]] std::size_t worldPictureEnd(const std::vector<DrawItem>& items);

/// The view through the lens's zoom (the world's sprites culled for it too). A front end
/// zooms the backdrop pictures (see worldPictureEnd) about the centre alike.
[[nodiscard]] WorldView zoomed(WorldView view, const ScreenEffects& fx);

}  // namespace mx
