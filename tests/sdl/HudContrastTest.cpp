// The level's HUD reads on its pale sky: the score, the health bar and the hearts each carry a
// dark edge (an outline round the letters, the bar's and the hearts' frames) that stands at
// least 4.5:1 against both the element's own colour and the sky behind it, at 1280x720 and at
// a phone's 915x412.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/sdl/LevelRun.h"

namespace mx::test {
namespace {

// Relative luminance of an sRGB colour (WCAG).
double luminance(const Rgba& c) {
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

TEST(HudContrast, ScoreHealthAndLivesStandOutFromTheSky) {
    struct Element {
        const char* name;
        glm::vec4 box;  // canvas units, as the scene's rects
    };
    const Element elements[] = {
        {"score", {0, 470, 120, 70}},  // the "0" at the start, in its 500-wide box
        {"health", {-700, 470, 404, 36}},
        {"lives", {-820, 405, 160, 52}},
    };
    const Vec2 sky{-300, 300};  // the sky near the HUD
    for (const glm::ivec2 size : {glm::ivec2{1280, 720}, glm::ivec2{915, 412}}) {
        std::ostringstream out, err;
        HeadlessRun run(levelOptions(1), out, err);
        ASSERT_EQ(run.prepare(), kExitOk) << err.str();
        ASSERT_EQ(run.run(), kExitOk) << err.str();
        OffscreenScreen screen(run.engine(), size.x, size.y);
        screen.render();
        const double behind = luminance(pixelAt(screen, sky));
        for (const Element& e : elements) {
            // The element's darkest pixel is its edge; its lightest, its own colour (the sky
            // shows through a text's box, so the lightest is taken from what is not sky).
            double edge = 1, fill = 0;
            const float step = kCanvasHeight / static_cast<float>(size.y) / 2;
            for (float y = e.box.y - e.box.w / 2; y <= e.box.y + e.box.w / 2; y += step)
                for (float x = e.box.x - e.box.z / 2; x <= e.box.x + e.box.z / 2; x += step) {
                    const double l = luminance(pixelAt(screen, {x, y}));
                    edge = std::min(edge, l);
                    if (std::abs(l - behind) > 0.02) fill = std::max(fill, l);
                }
            SCOPED_TRACE(std::string(e.name) + " at " + std::to_string(size.x) + "x" +
                         std::to_string(size.y));
            EXPECT_GE(contrast(edge, behind), 4.5) << "edge against the sky";
            EXPECT_GE(contrast(edge, fill), 4.5) << "edge against the element's colour";
        }
    }
}

}  // namespace
}  // namespace mx::test
