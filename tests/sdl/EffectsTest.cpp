// The screen effects as drawn: each shows on the world picture where it should and leaves the
// HUD as it was, a volume that changes nothing leaves the whole frame as it was, and the two
// ways of drawing them (on a software target's pixels, with the renderer's blending) agree.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/media/PostProcessing.h"
#include "core/ui/Widgets.h"
#include "platform/sdl/FrameDrawer.h"
#include "platform/sdl/SdlHandles.h"
#include "tests/sdl/LevelRun.h"
#include "tests/support/Harness.h"

namespace mx::test {
namespace {

constexpr int kW = 480, kH = 270;

struct Frame {
    std::vector<Uint8> rgba;
    Rgba at(Vec2 canvas) const {
        const Vec2 p = Viewport::letterbox(kW, kH).pixelOf(canvas);
        const auto i = (static_cast<std::size_t>(p.y) * kW + static_cast<std::size_t>(p.x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

// A white bar from top to bottom near the left edge and one in the middle, over the sky, and a
// green HUD box in the top right corner.
class Effects : public ::testing::Test {
protected:
    void SetUp() override { build(); }

    // The scene afresh, drawn once without a volume (`plain`), then given one at rest.
    void build() {
        w = std::make_unique<World>();
        const auto white = std::make_shared<const Sprite>(Sprite{"bar", 100, 1000, "#ffffff", ""});
        for (float x : {-7.5f, 0.0f}) {
            SceneObject& bar = w->object("bar");
            bar.transform().setPosition({x, 0, 0});
            bar.add<SpriteRenderer>().sprite = white;
        }
        SceneObject& hud = w->object("hud");
        hud.setLayer(kUiLayer);
        Image& box = hud.add<Image>();
        box.rect = {860, 490, 200, 100};
        box.setColor({0.2f, 0.8f, 0.3f, 1});
        w->frames(1);
        plain = render(true);
        SceneObject& o = w->object("volume");
        volume = &o.add<PostProcessVolume>();
        aberration = &o.add<ChromaticAberration>();
        grading = &o.add<ColorGrading>();
        lens = &o.add<LensDistortion>();
        vignette = &o.add<Vignette>();
        w->frames(1);
    }

    // The engine's frame drawn into a fresh software picture, the effects on its pixels or
    // with the renderer's blending.
    Frame render(bool onPixels) {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32));
        RendererPtr r(SDL_CreateSoftwareRenderer(s.get()));
        {
            FrameDrawer drawer(r.get(), onPixels ? s.get() : nullptr);
            drawer.draw(w->engine, Viewport::letterbox(kW, kH), {}, controls);
            SDL_RenderPresent(r.get());
        }
        const auto* px = static_cast<const Uint8*>(s->pixels);
        return {{px, px + static_cast<std::size_t>(kW) * kH * 4}};
    }

    std::unique_ptr<World> w;
    TouchControls controls;
    Frame plain;  // no volume at all

public:  // what the cases set
    PostProcessVolume* volume = nullptr;
    ChromaticAberration* aberration = nullptr;
    ColorGrading* grading = nullptr;
    LensDistortion* lens = nullptr;
    Vignette* vignette = nullptr;
};

const Vec2 kHud{860, 490};

// Where a canvas point is in the picture, -1 to 1 from the centre (as ScreenEffects takes it).
Vec2 fromCentre(Vec2 canvas) { return canvas / Vec2(kCanvasWidth / 2, kCanvasHeight / 2); }

// The vignette's share at a canvas point, for the intensity and smoothness given.
float vignetteShare(float intensity, float smoothness, Vec2 canvas) {
    ScreenEffects fx;
    fx.vignette = intensity;
    fx.vignetteSmoothness = smoothness;
    return fx.vignetteAt(fromCentre(canvas));
}

TEST_F(Effects, AVolumeThatChangesNothingLeavesTheFrameAsItWas) {
    struct Case {
        const char* what;
        void (*set)(Effects&);
    };
    const Case cases[] = {
        {"every effect at rest", [](Effects&) {}},
        {"weight 0",
         [](Effects& t) {
             t.vignette->intensity = 1;
             t.volume->weight = 0;
         }},
        {"volume off",
         [](Effects& t) {
             t.grading->temperature = 100;
             t.volume->setEnabled(false);
         }},
        {"a local volume",
         [](Effects& t) {
             t.aberration->intensity = 1;
             t.volume->isGlobal = false;
         }},
        {"the effect component off",
         [](Effects& t) {
             t.lens->scale = 2;
             t.lens->setEnabled(false);
         }},
    };
    for (const Case& c : cases) {
        build();
        c.set(*this);
        for (bool onPixels : {true, false})
            EXPECT_EQ(render(onPixels).rgba, plain.rgba)
                << c.what << (onPixels ? "" : " (renderer)");
    }
}

// How a pixel changed from the frame without effects.
struct Change {
    Vec2 at;
    int dr, dg, db;  // expected change of each channel
    int slack;       // allowed difference from it
};

TEST_F(Effects, EachEffectShowsOnTheWorldAndTheHudStaysAsItWas) {
    const Rgba sky = plain.at({300, 200});
    ASSERT_GT(sky.b, sky.r + 60);
    const Vec2 side{-700, -300}, middle{100, 100};  // sky, off the bars
    const float m = vignetteShare(0.6f, 0.2f, side), mm = vignetteShare(0.6f, 0.2f, middle);
    ASSERT_GT(m, 0.4f);
    auto toward = [](int from, int to, float share) {
        return static_cast<int>(std::lround((to - from) * share));
    };
    struct Case {
        const char* what;
        void (*set)(Effects&);
        std::vector<Change> changes;
    };
    const std::vector<Case> cases{
        {"vignette: the edges darkened, the middle hardly",
         [](Effects& t) { t.vignette->intensity = 0.6f; },
         {{side, toward(sky.r, 0, m), toward(sky.g, 0, m), toward(sky.b, 0, m), 2},
          {middle, toward(sky.r, 0, mm), toward(sky.g, 0, mm), toward(sky.b, 0, mm), 2},
          {{-930, -520}, -sky.r, -sky.g, -sky.b, 2}}},
        {"vignette in its colour",
         [](Effects& t) {
             t.vignette->intensity = 0.6f;
             t.vignette->color = {1, 0, 0, 1};
         },
         {{side, toward(sky.r, 255, m), toward(sky.g, 0, m), toward(sky.b, 0, m), 2}}},
        {"warm grading: less blue, red kept",
         [](Effects& t) { t.grading->temperature = 100; },
         {{{300, 200}, 0, -sky.g / 10, -sky.b * 4 / 10, 3}, {{0, 0}, 0, -25, -102, 3}}},
        {"magenta tint: less green",
         [](Effects& t) { t.grading->tint = 100; },
         {{{300, 200}, 0, -sky.g * 3 / 10, 0, 3}}},
        {"aberration: red parts outwards at the edge bar, the middle untouched",
         [](Effects& t) { t.aberration->intensity = 1; },
         {{{-874, 0}, 255 - sky.r, 0, 0, 4},  // just outside the bar: red from it
          {{-762, 0}, sky.r - 255, 0, 0, 4},  // its inner edge: red from the sky
          {{0, 0}, 0, 0, 0, 0},
          {{300, 200}, 0, 0, 0, 0}}},
        {"lens scale 2: the world twice as large",
         [](Effects& t) { t.lens->scale = 2; },
         {{{-810, 0}, sky.r - 255, sky.g - 255, sky.b - 255, 2},  // the edge bar gone out
          {{80, 0}, 255 - sky.r, 255 - sky.g, 255 - sky.b, 2}}},  // the middle one wider
        {"weight 0.5: half the grading",
         [](Effects& t) {
             t.grading->temperature = 100;
             t.volume->weight = 0.5f;
         },
         {{{0, 0}, 0, -13, -51, 3}}},
    };
    for (const Case& c : cases) {
        build();
        c.set(*this);
        for (bool onPixels : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (onPixels ? "" : " (renderer)"));
            const Frame f = render(onPixels);
            for (const Change& ch : c.changes) {
                const Rgba a = plain.at(ch.at), b = f.at(ch.at);
                EXPECT_NEAR(b.r - a.r, ch.dr, ch.slack) << ch.at.x << "," << ch.at.y;
                EXPECT_NEAR(b.g - a.g, ch.dg, ch.slack) << ch.at.x << "," << ch.at.y;
                EXPECT_NEAR(b.b - a.b, ch.db, ch.slack) << ch.at.x << "," << ch.at.y;
            }
            const Rgba hud = f.at(kHud), was = plain.at(kHud);
            EXPECT_EQ(std::tie(hud.r, hud.g, hud.b), std::tie(was.r, was.g, was.b));
        }
    }
}

TEST_F(Effects, OnThePixelsAndWithTheRendererTheyDrawTheSamePicture) {
    aberration->intensity = 0.5f;
    grading->temperature = -60;
    grading->tint = 40;
    lens->scale = 1.1f;
    vignette->intensity = 0.5f;
    vignette->color = {0.1f, 0, 0.3f, 1};
    const Frame a = render(true), b = render(false);
    int far = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i)
        if (std::abs(a.rgba[i] - b.rgba[i]) > 4) ++far;
    EXPECT_LT(far, static_cast<int>(a.rgba.size() / 100));
    EXPECT_NE(a.rgba, plain.rgba);
}

TEST(EffectsScene, TheScreenEffectsSceneDarkensItsBackdropsEdgesAndKeepsItsButton) {
    std::ostringstream out, err;
    HeadlessRun run(levelOptions(1, "world_effects"), out, err);
    ASSERT_EQ(run.prepare(), kExitOk) << err.str();
    ASSERT_EQ(run.run(), kExitOk) << err.str();
    OffscreenScreen screen(run.engine(), 1280, 720);
    screen.render();
    // The backdrop is one flat colour (#102040), darkened towards the edges by the scene's
    // vignette (0.4, smoothness 0.3).
    for (Vec2 c : {Vec2{300, 100}, Vec2{-940, 520}, Vec2{500, 300}}) {
        const float m = vignetteShare(0.4f, 0.3f, c);
        EXPECT_NEAR(pixelAt(screen, c).b, 64 * (1 - m), 2) << c.x << "," << c.y;
    }
    EXPECT_GT(vignetteShare(0.4f, 0.3f, {-940, 520}), 0.5f);
    // The button at the bottom, over the vignette, keeps its flat grey.
    const Rgba button = pixelAt(screen, {-100, -400});
    EXPECT_EQ(std::tie(button.r, button.g, button.b), std::make_tuple(0x40, 0x40, 0x40));
}

TEST(EffectsLevel, TheHudOfTheLevelStaysAsItWasWhileTheWorldChanges) {
    std::ostringstream out, err;
    HeadlessRun run(levelOptions(0), out, err);
    ASSERT_EQ(run.prepare(), kExitOk) << err.str();
    ASSERT_EQ(run.run(), kExitOk) << err.str();
    run.engine().frame(1.0f / 60);
    OffscreenScreen screen(run.engine(), 1280, 720);
    screen.render();
    const std::vector<Uint8> before(static_cast<const Uint8*>(screen.surface()->pixels),
                                    static_cast<const Uint8*>(screen.surface()->pixels) +
                                        screen.surface()->pitch * screen.surface()->h);
    SceneObject& o = run.engine().createObject("volume");
    o.add<PostProcessVolume>();
    o.add<ChromaticAberration>().intensity = 1;
    o.add<ColorGrading>().temperature = 100;
    o.add<Vignette>().intensity = 0.5f;
    screen.render();
    auto same = [&](Vec2 c) {
        const Rgba now = pixelAt(screen, c);
        const Vec2 p = screen.viewport().pixelOf(c);
        const auto i = static_cast<std::size_t>(static_cast<int>(p.y) * screen.surface()->pitch +
                                                static_cast<int>(p.x) * 4);
        return now.r == before[i] && now.g == before[i + 1] && now.b == before[i + 2];
    };
    // The health bar, the hearts and the points are as they were; the sky is not.
    for (Vec2 c : {Vec2{-820, 470}, Vec2{-560, 470}, Vec2{-875, 400}, Vec2{-820, 400}})
        EXPECT_TRUE(same(c)) << c.x << "," << c.y;
    EXPECT_FALSE(same({-300, 300}));
    EXPECT_FALSE(same({-940, -100}));
}

}  // namespace
}  // namespace mx::test
