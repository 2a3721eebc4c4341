// The screen effects a frame is drawn with: which volume wins, its weight blending the profile
// in, the effects' maths, and where the picture they change ends in a draw list.
#include <gtest/gtest.h>

#include "core/media/PostProcessing.h"
#include "core/render/ScreenEffects.h"
#include "tests/support/Harness.h"

namespace mx::test {

namespace {

// The defaults describe a volume that can win, so a case states only what it changes. Designated
// initialisers must follow this field order, so moving a field breaks the cases that list theirs
// in the present one.
struct VolumeSpec {
    bool global = true;
    float weight = 1;
    float priority = 0;
    bool active = true;
    bool enabled = true;
};

// A volume whose vignette intensity tells which one it is.
PostProcessVolume& volume(World& w, const VolumeSpec& s, float mark) {
    SceneObject& o = w.object("volume");
    auto& v = o.add<PostProcessVolume>();
    v.isGlobal = s.global;
    v.weight = s.weight;
    v.priority = s.priority;
    v.setEnabled(s.enabled);
    // The vignette sits on the volume's own object, so deactivating the object below takes both
    // out, while setEnabled above switches off the volume alone.
    o.add<Vignette>().intensity = mark;
    o.setActive(s.active);
    return v;
}

TEST(ScreenEffects, TheLiveGlobalVolumeOfHighestPriorityWins) {
    struct Case {
        const char* what;
        std::vector<VolumeSpec> volumes;
        float vignette;  // the winner's mark, 0: none
    };
    // The local, weight 0, inactive and disabled rows give the volume under test priority 5
    // against a default of 0, so it would win if it still counted. Where a plain volume follows
    // it, an expected 0.2 names that second one.
    const std::vector<Case> cases{
        {"none", {}, 0},
        {"one", {{}}, 0.1f},
        {"higher priority", {{.priority = 1}, {.priority = 3}, {.priority = 2}}, 0.2f},
        {"equals: the first", {{}, {}}, 0.1f},
        {"a local volume counts for nothing", {{.global = false, .priority = 5}, {}}, 0.2f},
        {"weight 0", {{.weight = 0, .priority = 5}, {}}, 0.2f},
        {"inactive object", {{.priority = 5, .active = false}, {}}, 0.2f},
        {"disabled volume", {{.priority = 5, .enabled = false}}, 0},
    };
    for (const Case& c : cases) {
        World w;
        // Marks start at 0.1 rather than 0, so a winning first volume can be told from no winner.
        // In "higher priority" the second volume has priority 3, hence 0.2.
        for (std::size_t i = 0; i < c.volumes.size(); ++i)
            volume(w, c.volumes[i], 0.1f * static_cast<float>(i + 1));
        w.frames(1);
        EXPECT_FLOAT_EQ(screenEffects(w.engine).vignette, c.vignette) << c.what;
    }
}

TEST(ScreenEffects, TheWeightBlendsEachLiveEffectInFromNothing) {
    World w;
    PostProcessVolume& v = volume(w, {.weight = 0.5f}, 0.8f);
    SceneObject& o = v.object();
    o.get<Vignette>()->smoothness = 0.6f;
    o.get<Vignette>()->color = {1, 0, 0, 1};
    o.add<ChromaticAberration>().intensity = 0.6f;
    auto& grading = o.add<ColorGrading>();
    grading.temperature = 80;
    grading.tint = -40;
    o.add<LensDistortion>().scale = 1.4f;
    w.frames(1);
    ScreenEffects fx = screenEffects(w.engine);
    // Half of 0.8, a blend from 0 at weight 0.5. The aberration (0.6 to 0.3), temperature (80 to
    // 40) and tint (-40 to -20) follow the same rule.
    EXPECT_FLOAT_EQ(fx.vignette, 0.4f);
    EXPECT_FLOAT_EQ(fx.vignetteSmoothness, 0.6f);  // the shape and colour are not blended
    EXPECT_EQ(fx.vignetteColor, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(fx.aberration, 0.3f);
    EXPECT_FLOAT_EQ(fx.temperature, 40);
    EXPECT_FLOAT_EQ(fx.tint, -20);
    // For a zoom the neutral value is 1, not 0: 1 + 0.5 * (1.4 - 1) = 1.2. A blend from 0 would
    // give 0.7.
    EXPECT_FLOAT_EQ(fx.lensScale, 1.2f);

    // An effect component switched off is no part of the profile.
    grading.setEnabled(false);
    // No frame runs between the change and this read, so the result has to follow the components'
    // present state. The aberration staying at 0.3 shows that the volume itself still counts.
    fx = screenEffects(w.engine);
    EXPECT_FALSE(fx.grades());
    EXPECT_FLOAT_EQ(fx.aberration, 0.3f);

    // Values past their range are drawn at its end.
    o.get<ChromaticAberration>()->intensity = 7;
    // At full weight the blend leaves the 7 as it is, so the 1 expected below is the end of the
    // range and not a product of the weight.
    v.weight = 1;
    EXPECT_FLOAT_EQ(screenEffects(w.engine).aberration, 1);
}

TEST(ScreenEffects, NeutralValuesDrawNothing) {
    World w;
    // The components are present and live here, so any() has to judge by their values and not by
    // their presence.
    SceneObject& o = volume(w, {}, 0).object();
    o.add<ChromaticAberration>();
    o.add<ColorGrading>();
    o.add<LensDistortion>().intensity = 30;  // the bend is not drawn, only the zoom
    w.frames(1);
    EXPECT_FALSE(screenEffects(w.engine).any());
}

TEST(ScreenEffects, GradingDarkensTheChannelsTheBalanceMovesAwayFrom) {
    struct Case {
        float temperature, tint;
        bool r, g, b;  // which channels are darkened
    };
    // A shift along one axis leaves at least one channel untouched: temperature 100 keeps red,
    // -100 keeps blue, tint 100 keeps red and blue, -100 keeps green.
    const Case cases[] = {
        {0, 0, false, false, false},  {100, 0, false, true, true},  {-100, 0, true, true, false},
        {0, 100, false, true, false}, {0, -100, true, false, true},
    };
    for (const Case& c : cases) {
        ScreenEffects fx;
        fx.temperature = c.temperature;
        fx.tint = c.tint;
        const Color g = fx.grade();
        EXPECT_EQ(g.r < 1, c.r) << c.temperature << " " << c.tint;
        EXPECT_EQ(g.g < 1, c.g) << c.temperature << " " << c.tint;
        EXPECT_EQ(g.b < 1, c.b) << c.temperature << " " << c.tint;
        // Even a full shift must not take a channel below 0.4.
        for (float ch : {g.r, g.g, g.b}) EXPECT_GE(ch, 0.4f);
    }
    // Warm is more yellow than green: blue loses more than green.
    ScreenEffects warm;
    warm.temperature = 100;
    EXPECT_LT(warm.grade().b, warm.grade().g);
}

TEST(ScreenEffects, TheVignetteGrowsFromTheMiddleToTheCorners) {
    ScreenEffects fx;
    // The default intensity is 0, so even a corner gives exactly 0. With the vignette on, the
    // middle is compared with a tolerance instead.
    EXPECT_EQ(fx.vignetteAt({1, 1}), 0);  // off
    fx.vignette = 0.4f;
    fx.vignetteSmoothness = 0.3f;
    EXPECT_NEAR(fx.vignetteAt({0, 0}), 0, 1e-6);
    // Positions run from {0, 0} in the middle to 1 at an edge on either axis, so {1, 1} is a
    // corner.
    const float half = fx.vignetteAt({0.5f, 0}), edge = fx.vignetteAt({1, 0}),
                corner = fx.vignetteAt({1, 1});
    EXPECT_GT(half, 0.05f);
    EXPECT_GT(edge, half);
    EXPECT_GT(corner, edge);
    EXPECT_LE(corner, 1);
    EXPECT_FLOAT_EQ(fx.vignetteAt({-1, 0}), edge);
    EXPECT_FLOAT_EQ(fx.vignetteAt({0, 1}), edge);  // the screen's shape, not a circle
    // A smoother fall-off reaches further in; more intensity darkens more.
    ScreenEffects smooth = fx, strong = fx;
    smooth.vignetteSmoothness = 1;
    strong.vignette = 0.8f;
    EXPECT_GT(smooth.vignetteAt({0.5f, 0}), half);
    EXPECT_GT(strong.vignetteAt({0.5f, 0}), half);
}

TEST(ScreenEffects, TheLensZoomNarrowsTheView) {
    ScreenEffects fx;
    fx.lensScale = 2;
    // The zoom divides the view's half height, 5 / 2 = 2.5, and must leave its centre where it
    // was.
    const WorldView v = zoomed({{3, 1}, 5}, fx);
    EXPECT_FLOAT_EQ(v.halfHeight, 2.5f);
    EXPECT_EQ(v.centre, Vec2(3, 1));
}

// The kind and angle keep their defaults; the test below alters them on items that would otherwise
// cover the canvas.
DrawItem quad(bool ui, Vec2 centre, Vec2 size, float alpha = 1) {
    DrawItem d;
    d.ui = ui;
    d.centre = centre;
    d.size = size;
    d.color = {1, 1, 1, alpha};
    return d;
}

TEST(ScreenEffects, ThePictureTheyChangeIsTheWorldAndItsBackdrop) {
    const Vec2 full{kCanvasWidth, kCanvasHeight};
    DrawItem text = quad(true, {0, 0}, full);
    text.kind = DrawItem::Kind::Text;
    DrawItem turned = quad(true, {0, 0}, full);
    turned.angle = 10;
    struct Case {
        const char* what;
        std::vector<DrawItem> items;
        std::size_t end;
    };
    // The end is one past the last item of the picture. In the backdrop row, item 0 is world and
    // items 1 and 2 cover the canvas, but item 3 is a small widget, so the end is 3 and the
    // covering item 4 no longer counts. The larger quad reaches 200 further right while its left
    // edge still meets the canvas edge; without the extra width, a strip of 100 stays bare.
    const std::vector<Case> cases{
        {"empty", {}, 0},
        {"world only", {quad(false, {0, 0}, {10, 10}), quad(false, {5, 0}, {10, 10})}, 2},
        {"world then HUD", {quad(false, {0, 0}, {10, 10}), quad(true, {0, 0}, {10, 10})}, 1},
        {"a backdrop opens the canvas",
         {quad(false, {0, 0}, {10, 10}), quad(true, {0, 0}, full), quad(true, {0, 0}, full),
          quad(true, {0, 0}, {10, 10}), quad(true, {0, 0}, full)},
         3},
        {"larger and off centre, still covering", {quad(true, {100, 0}, full + Vec2(200, 0))}, 1},
        {"not covering", {quad(true, {100, 0}, full)}, 0},
        {"faded: an overlay", {quad(true, {0, 0}, full, 0.5f)}, 0},
        {"text", {text}, 0},
        {"turned", {turned}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(worldPictureEnd(c.items), c.end) << c.what;
}

}  // namespace
}  // namespace mx::test
