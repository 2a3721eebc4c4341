// Screen effects: the 5 s distortion on the post-processing volume, the background's texture
// window that follows the player's direction, and the local-position shake.
#include <gtest/gtest.h>

#include "core/media/PostProcessing.h"
#include "core/physics/Body.h"
#include "tests/support/Harness.h"
#include "world/CameraShake.h"
#include "world/control_postprocessing.h"
#include "world/scrollFondo.h"

namespace mx {
namespace {

// 1/32 s is an exact binary fraction, so whole frames add up to exactly 0.25, 2, 3 and 5 s and the
// checks on a sequence's last frame do not hang on rounding.
constexpr float kDt = 1.0f / 32;

// Borrowed pointers to components that live on the world's object, so a Volume must not outlive
// the test::World it was built in.
struct Volume {
    ChromaticAberration* aberration;
    ColorGrading* grading;
    LensDistortion* lens;
    Vignette* vignette;
    control_postprocessing* control;
    // The order here has to match kOff and kOn. The vignette is left out because the effect does
    // not touch it; the test checks it separately.
    [[nodiscard]] std::vector<float> values() const {
        return {aberration->intensity, grading->temperature, grading->tint, lens->intensity};
    }
};

Volume volume(test::World& w) {
    SceneObject& o = w.object("PostProcesado");
    o.add<PostProcessVolume>();
    Volume v{&o.add<ChromaticAberration>(), &o.add<ColorGrading>(), &o.add<LensDistortion>(),
             &o.add<Vignette>(), nullptr};
    // Scene values that the set-up switches off.
    v.aberration->intensity = 0.3f;
    v.grading->temperature = 12;
    v.lens->intensity = 40;
    v.vignette->intensity = 0.45f;
    // The values set above are still in place when this returns. They read as zero only after the
    // test has run its first frame.
    v.control = &o.add<control_postprocessing>();
    return v;
}

// Aberration intensity, temperature, tint and lens intensity, in the order values() returns them.
const std::vector<float> kOff = {0, 0, 0, 0};
const std::vector<float> kOn = {0.5f, 100, 100, -25};

TEST(ControlPostprocessing, FiveSecondsOfDistortionThenOff) {
    test::World w;
    Volume v = volume(w);
    w.frames(1, kDt);
    EXPECT_EQ(v.values(), kOff);
    EXPECT_EQ(v.control->aberracionCromatica.get(), v.aberration);
    EXPECT_EQ(v.control->vineta.get(), v.vignette);

    v.control->ActivarEfectos();
    EXPECT_EQ(w.count("entra en la funcion"), 1);
    EXPECT_EQ(v.values(), kOn) << "at once, inside the call";
    w.run(2, kDt);
    v.control->ActivarEfectos();  // a second run, side by side
    // 2 s plus 3 s less one frame is 4.96875 s after the first call, the last frame on which the
    // values must still be on.
    w.run(3 - kDt, kDt);
    EXPECT_EQ(v.values(), kOn);
    w.frames(1, kDt);  // 5 s after the first call: the first run to end switches them off
    EXPECT_EQ(v.values(), kOff);
    // The second run started 2 s after the first, so it still has 2 s to go although the values
    // are already off.
    EXPECT_EQ(v.control->runningSequences("CambiarValores"), 1);
    EXPECT_FLOAT_EQ(v.vignette->intensity, 0.45f) << "the vignette is never changed";
}

struct Background {
    Body* body;
    RawImage* image;
    scrollFondo* scroll;
};

Background background(test::World& w) {
    SceneObject& jugador = w.object("Jugador");
    jugador.setTag("Player");
    Body& body = jugador.add<Body>();
    // Without gravity the body keeps exactly the velocity a test gives it, so the -2 limit can be
    // tested precisely.
    body.setGravityScale(0);
    SceneObject& fondo = w.object("Fondo");
    RawImage& image = fondo.add<RawImage>();
    // Four distinct settings: x and y are the offset that scrolls, while z and w must come through
    // unchanged.
    image.textureWindow = {0.25f, 0.5f, 2, 1};
    auto& s = fondo.add<scrollFondo>();
    s.velocidadScroll = 0.5f;
    return {&body, &image, &s};
}

TEST(ScrollFondo, StillWithoutInputUnlessFallingFasterThanTwo) {
    struct Case {
        float vy;
        bool scrolls;
    };
    // The limit is strict: -2 stays still and -2.1 scrolls.
    for (const Case c : {Case{0, false}, Case{1, false}, Case{-2, false}, Case{-2.1f, true}}) {
        SCOPED_TRACE(c.vy);
        test::World w;
        Background b = background(w);
        w.frames(1, kDt);
        b.body->setVelocity({0, c.vy});
        w.frames(1, kDt);
        EXPECT_EQ(b.scroll->puedoMover, c.scrolls);
        // Falling straight down is direction (0, -1) whatever the speed, so one frame moves y by
        // 0.5 / 32 = 0.015625, from 0.5 to 0.484375.
        const glm::vec4 expected =
            c.scrolls ? glm::vec4{0.25f, 0.5f - kDt * 0.5f, 2, 1} : glm::vec4{0.25f, 0.5f, 2, 1};
        EXPECT_EQ(b.image->textureWindow, expected);
        EXPECT_EQ(b.scroll->uv, expected);
    }
}

TEST(ScrollFondo, TheStepFollowsTheDirectionNotTheSpeed) {
    for (float speed : {3.0f, 30.0f}) {
        test::World w;
        Background b = background(w);
        w.frames(1, kDt);
        w.engine.input().setAxis("Horizontal", 1);
        // (0.6, 0.8) has length 1, so both speeds share one direction and must give the same step:
        // x reaches 0.259375 and y 0.5125.
        b.body->setVelocity({speed * 0.6f, speed * 0.8f});
        w.frames(1, kDt);
        EXPECT_NEAR(b.image->textureWindow.x, 0.25f + kDt * 0.5f * 0.6f, 1e-6f) << speed;
        EXPECT_NEAR(b.image->textureWindow.y, 0.5f + kDt * 0.5f * 0.8f, 1e-6f) << speed;
        EXPECT_EQ(b.image->textureWindow.z, 2);
    }
    // Input with the player standing: no direction, no scroll, but it counts as moving.
    test::World w;
    Background b = background(w);
    w.frames(1, kDt);
    w.engine.input().setAxis("Vertical", -1);
    w.frames(1, kDt);
    EXPECT_TRUE(b.scroll->puedoMover);
    // This also guards the zero velocity: normalising it to NaN would make the comparison fail.
    EXPECT_EQ(b.image->textureWindow, (glm::vec4{0.25f, 0.5f, 2, 1}));
}

TEST(CameraShake, ShakesAroundTheOriginThenRestores) {
    test::World w;
    SceneObject& camara = w.object("Camara");
    camara.transform().setLocalPosition({0, 0, -10});
    auto& shake = camara.add<CameraShake>();
    w.frames(1, kDt);
    // Starting the sequence runs it up to its first wait, so the camera is already displaced
    // before another frame passes.
    shake.startSequence(shake.Shake(0.25f, 0.5f), "Shake");
    const Vec3 first = camara.transform().localPosition();
    EXPECT_NE(first, Vec3(0, 0, -10));
    EXPECT_LE(std::abs(first.x), 0.5f);
    EXPECT_LE(std::abs(first.y), 0.5f);
    EXPECT_EQ(first.z, -10);
    w.frames(7, kDt);  // 8 frames of 1/32 s reach 0.25
    // Seven frames make 0.21875 s, still short of 0.25; the eighth ends the shake and puts the
    // position back.
    EXPECT_EQ(shake.runningSequences("Shake"), 1);
    w.frames(1, kDt);
    EXPECT_EQ(camara.transform().localPosition(), Vec3(0, 0, -10));
    EXPECT_EQ(shake.runningSequences("Shake"), 0);

    // A duration of 0: restored at once, no frame taken.
    shake.startSequence(shake.Shake(0, 1), "Shake");
    EXPECT_EQ(camara.transform().localPosition(), Vec3(0, 0, -10));
    EXPECT_EQ(shake.runningSequences("Shake"), 0);
}

}  // namespace
}  // namespace mx
