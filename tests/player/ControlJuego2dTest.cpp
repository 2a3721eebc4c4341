// The player controller: velocity from the stick, facing turns, the fire-rate gate and which
// attack branch fires.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/player/PlayerScene.h"

namespace mx::test {
namespace {

// One physics step per frame, so the time read inside the step is the frame's time.
constexpr float kStep = 0.02f;

// Drives the player controller with simulated input, one fixed step per frame, and reads back what
// it did to the body, the transforms, the log and the created objects. Set-up builds the scene
// first, since PlayerScene looks up its parts in the engine, then runs one step and empties the
// log so that tests start from silence. A typical test lets time pass with until so that the
// fire-rate gate is open, calls fresh to drop old lines, taps a button and compares the new lines.
// Input axes keep their value between steps until a test changes them.
struct Control : ::testing::Test {
    World w;
    std::unique_ptr<PlayerScene> s;
    void SetUp() override {
        buildPlayerScene(w.engine);
        s = std::make_unique<PlayerScene>(w.engine);
        step();
        fresh();
    }
    void step(int n = 1) { w.frames(n, kStep); }
    /// Presses and releases buttons before the next frame, then runs it.
    void tap(std::initializer_list<const char*> buttons) {
        // Press and release both happen before the frame runs, so a button that is already up
        // again must still count as pressed.
        for (const char* b : buttons) {
            w.engine.input().pressButton(b);
            w.engine.input().releaseButton(b);
        }
        step();
    }
    /// Log lines written since the last call.
    std::vector<std::string> fresh() {
        // The lines are copied out before the trace is cleared. Tests also call this just to
        // discard what has been logged so far.
        auto l = w.lines();
        w.engine.trace().clear();
        return l;
    }
    void until(double t) { runUntil(w, t, kStep); }
};

TEST_F(Control, VelocityComesFromTheStick) {
    struct Case {
        float h, v, velocidad, vx, vy;
    };
    // Vertical: fixed step × stick × velocidad × 30; 3 units/s at full stick and velocidad 5.
    const Case cases[] = {{1, 0, 5, 5, 0},   {-1, 0, 5, -5, 0}, {0, 1, 5, 0, 3},
                          {0, -1, 5, 0, -3}, {1, 1, 10, 10, 6}, {0.5f, -0.5f, 0, 0, 0}};
    for (const Case& c : cases) {
        // Horizontal speed is stick × velocidad with no step factor. With both axes at 1 and
        // velocidad 10, x is 10 while y is 0.02 × 10 × 30 = 6.
        s->control.velocidad = c.velocidad;
        w.engine.input().setAxis("Horizontal", c.h);
        w.engine.input().setAxis("Vertical", c.v);
        step();
        EXPECT_NEAR(s->body.velocity().x, c.vx, 1e-4) << c.h << "," << c.v << " at " << c.velocidad;
        EXPECT_NEAR(s->body.velocity().y, c.vy, 1e-4) << c.h << "," << c.v << " at " << c.velocidad;
        // The controller keeps the raw stick values, not scaled ones: the last row has velocidad 0
        // and still expects 0.5 and -0.5.
        EXPECT_EQ(s->control.h, c.h);
        EXPECT_EQ(s->control.v, c.v);
    }
}

TEST_F(Control, VerticalVelocityNeverCarriesOverFromTheStepBefore) {
    s->body.setGravityScale(1);
    s->hit.setEnabled(true);  // a body with no collider in the world has no mass, so no weight
    // If gravity added up, 20 steps would give about -3.9. The expected value is that of one step,
    // about -0.196, because the controller sets the vertical speed anew in each step.
    step(20);
    const float oneStepOfGravity = s->body.velocity().y;
    EXPECT_NEAR(oneStepOfGravity, -9.81f * kStep, 1e-3)
        << "gravity of one step only, not accumulated";
    s->body.setVelocity({0, 7});  // a push
    // The push of 7 has to be gone after one step, leaving the same speed as before it.
    step();
    EXPECT_FLOAT_EQ(s->body.velocity().y, oneStepOfGravity);
}

TEST_F(Control, TurnsToFaceTheWayItMovesAndKeepsCanvasAndMagicUnmirrored) {
    struct Case {
        float yaw, h, yawAfter;
        bool turns;
    };
    // Yaw 0 faces right and 180 faces left. The player turns only when the stick points against
    // its facing, and a centred stick leaves either facing alone.
    const Case cases[] = {{180, 1, 0, true},     {0, 1, 0, false},     {0, -1, 180, true},
                          {180, -1, 180, false}, {180, 0, 180, false}, {0, 0, 0, false}};
    SceneObject& canvas = *s->control.canvasJugador;
    SceneObject& magic = *s->control.mataVirus;
    for (const Case& c : cases) {
        // All three poses are set again for each row, because the row before may have turned the
        // player and reset the other two.
        s->player.transform().setEulerAngles({0, c.yaw, 0});
        canvas.transform().setEulerAngles({0, 0, 30});
        magic.transform().setEulerAngles({0, 0, 30});
        // The 30 degree tilt is a marker. A turn resets both objects to no rotation, which wipes
        // it out, and without a turn it must survive unchanged.
        const Quat marked = canvas.transform().rotation();
        w.engine.input().setAxis("Horizontal", c.h);
        step();
        EXPECT_EQ(s->player.transform().eulerAngles().y, c.yawAfter) << c.yaw << " going " << c.h;
        for (SceneObject* o : {&canvas, &magic}) {
            const Quat q = o->transform().rotation();
            const Quat expected = c.turns ? Quat(1, 0, 0, 0) : marked;
            // A quaternion and its negative are the same rotation, so the dot product may be 1 or
            // -1.
            EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1, 1e-5)
                << o->name() << " after " << c.yaw << "/" << c.h;
        }
    }
}

TEST_F(Control, FireRateGateIsStrict) {
    until(1);
    // With no interval the gate comes down to whether the step's time is later than the last shot.
    s->control.ratioDisparo = 0;
    // The time the next step will read: the frame clock and the step clock advance together.
    const float next = static_cast<float>(w.engine.clock().time + static_cast<double>(kStep));
    s->control.tUltimoDisparo = next;
    tap({"Fire1"});
    EXPECT_TRUE(fresh().empty()) << "now == last + ratio is not enough";
    const float after = static_cast<float>(w.engine.clock().time + static_cast<double>(kStep));
    // The largest float below the step's time, so the gate is passed by the smallest possible
    // margin. The time was worked out again because the first tap moved the clock on by a step.
    s->control.tUltimoDisparo = std::nextafter(after, 0.0f);
    tap({"Fire1"});
    EXPECT_EQ(fresh(), (std::vector<std::string>{"atacar", "disparador", "disparadorCuatro"}));
    // Firing stores the time of the step, which closes the gate for the next interval.
    EXPECT_EQ(s->control.tUltimoDisparo, after);
}

TEST_F(Control, SecondPressWithinTheIntervalCreatesNoShots) {
    until(0.5);  // ratioDisparo 0.25: the gate is open
    fresh();
    tap({"Fire1"});
    // One press of Fire1 creates two shots. The counts below are running totals.
    EXPECT_EQ(w.events("objectCreated").size(), 2u);
    until(w.engine.clock().time + 0.1);
    tap({"Fire1"});
    // Jump is refused as well: both attacks share one gate.
    tap({"Jump"});
    EXPECT_EQ(w.events("objectCreated").size(), 2u);
    // The next press comes about 0.36 s after the first shot but only about 0.22 s after the
    // refused Jump. It fires only if refused presses do not restart the 0.25 s wait.
    until(w.engine.clock().time + 0.2);
    tap({"Fire1"});
    EXPECT_EQ(w.events("objectCreated").size(), 4u);

    // A press is seen by every step of its frame; the gate keeps the second step from firing.
    until(w.engine.clock().time + 0.5);
    w.engine.input().pressButton("Fire1");
    w.engine.input().releaseButton("Fire1");
    // A frame of 0.06 s is long enough for several steps, all well within 0.25 s of each other, so
    // the total rises by one pair only.
    w.frames(1, 3 * kStep);
    EXPECT_EQ(w.events("objectCreated").size(), 6u);
}

TEST_F(Control, PressInAFrameWithoutAPhysicsStepIsKeptForTheNextStep) {
    enum class Between { Nothing, DisableController, Pause };
    struct Case {
        Between between;
        bool fires;
        const char* why;
    };
    const Case cases[] = {
        {Between::Nothing, true, "kept"},
        {Between::DisableController, false, "a disabled controller drops it"},
        {Between::Pause, false, "a pause drops it: no shots when play resumes"},
    };
    const std::vector<std::string> shots = {"atacar", "disparador", "disparadorCuatro"};
    for (const Case& c : cases) {
        // Reopens the gate left closed by the row before, so a missing shot can only mean that the
        // press was dropped.
        until(w.engine.clock().time + 0.5);
        fresh();
        w.engine.input().pressButton("Fire1");
        w.engine.input().releaseButton("Fire1");
        w.frames(1, kStep / 2);  // half a step: this frame runs no physics step
        EXPECT_TRUE(fresh().empty());
        if (c.between == Between::DisableController) {
            // Switched off and straight back on, with no frame between, so the press must be
            // dropped by the disabling itself.
            s->control.setEnabled(false);
            s->control.setEnabled(true);
        }
        if (c.between == Between::Pause) {
            w.engine.setTimeScale(0);
            w.frames(20, kStep);
            w.engine.setTimeScale(1);
        }
        w.frames(1, kStep / 2);  // the step of this frame reads the kept press
        EXPECT_EQ(fresh(), c.fires ? shots : std::vector<std::string>{}) << c.why;
        // In the rows where the press was dropped the gate is still open, so a shot that was
        // merely delayed would show up here.
        step(3);
        EXPECT_TRUE(fresh().empty()) << "used once";
    }
    // A press made while paused is not kept either.
    until(w.engine.clock().time + 0.5);
    w.engine.setTimeScale(0);
    w.engine.input().pressButton("Fire1");
    w.engine.input().releaseButton("Fire1");
    w.frames(20, kStep);
    w.engine.setTimeScale(1);
    // Play has resumed and the gate is open, so a press remembered from the pause would fire in
    // these steps.
    step(3);
    EXPECT_TRUE(fresh().empty()) << "pressed while paused";
}

TEST_F(Control, AttackBranches) {
    struct Case {
        std::vector<const char*> buttons;
        float keyboardVertical;
        float velocidad;  // 0 while the magic plays: no motion, attacks all the same
        std::vector<std::string> lines;
    };
    // Fire1 wins when both buttons are pressed. Jump alone fires from two points with the vertical
    // axis at 0, and from one of them when it is up or down.
    const Case cases[] = {
        {{"Fire1"}, 0, 5, {"atacar", "disparador", "disparadorCuatro"}},
        {{"Fire1", "Jump"}, 0, 5, {"atacar", "disparador", "disparadorCuatro"}},
        {{"Jump"}, 0, 5, {"atacar dos", "disparadorDos", "disparadorTres"}},
        {{"Jump"}, 1, 5, {"atacar dos", "disparadorDos"}},
        {{"Jump"}, -1, 5, {"atacar tres", "disparadorTres"}},
        {{"Fire1"}, 0, 0, {"atacar", "disparador", "disparadorCuatro"}},
        {{"Jump"}, 0, 0, {"atacar dos", "disparadorDos", "disparadorTres"}},
    };
    w.engine.input().setAxis("Horizontal", 1);
    for (const Case& c : cases) {
        until(w.engine.clock().time + 0.5);
        s->control.velocidad = c.velocidad;
        // The attack direction is set through the standard axis rather than through setAxis, which
        // the other tests use for the stick.
        w.engine.input().setStandardAxis("Vertical", c.keyboardVertical);
        fresh();
        const int disparosBefore = s->anim.count("disparo");
        for (const char* b : c.buttons) {
            w.engine.input().pressButton(b);
            w.engine.input().releaseButton(b);
        }
        step();
        EXPECT_EQ(fresh(), c.lines)
            << c.buttons.size() << " buttons, vertical " << c.keyboardVertical;
        // The first line names the attack and each further line stands for one shot, so three
        // lines mean two "disparo" triggers. The difference is taken because the animator's count
        // runs on through the rows.
        EXPECT_EQ(s->anim.count("disparo") - disparosBefore, static_cast<int>(c.lines.size()) - 1);
        EXPECT_EQ(s->body.velocity().x, c.velocidad) << "full stick right";
    }
}

TEST_F(Control, ShotsLeaveFromTheirSpawnPointsPose) {
    // Turned round so that the spawn points do not have the default rotation. A shot created
    // without copying their rotation would fail below.
    s->player.transform().setEulerAngles({0, 180, 0});
    until(0.5);
    tap({"Fire1"});
    const auto created = w.events("objectCreated");
    ASSERT_EQ(created.size(), 2u);
    // In the order in which the shots are created, so that index i pairs each shot with its own
    // point.
    const Transform* points[] = {s->control.disparador.get(), s->control.disparadorCuatro.get()};
    for (int i = 0; i < 2; ++i) {
        SceneObject* shot = w.engine.objectById(
            created[static_cast<std::size_t>(i)].data["id"].get<std::uint64_t>());
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->tag(), "rabano");
        EXPECT_EQ(shot->transform().parent(), nullptr) << "not parented to the player";
        const Vec3 d = shot->transform().position() - points[i]->position();
        EXPECT_NEAR(glm::length(d), 0, 1e-4);
        EXPECT_NEAR(std::abs(glm::dot(shot->transform().rotation(), points[i]->rotation())), 1,
                    1e-5);
    }
}

TEST_F(Control, DisabledControllerReadsNothing) {
    // Long enough for the gate to be open, so the silence below comes from the controller being
    // disabled.
    until(0.5);
    s->control.setEnabled(false);
    s->body.setVelocity({1, 2});
    w.engine.input().setAxis("Horizontal", -1);
    fresh();
    tap({"Fire1"});
    EXPECT_TRUE(fresh().empty());
    // A running controller would have written -5 here and turned the player to 180, since the
    // stick is fully left.
    EXPECT_NEAR(s->body.velocity().x, 1, 1e-5);
    EXPECT_NEAR(s->body.velocity().y, 2, 1e-5);
    EXPECT_EQ(s->player.transform().eulerAngles().y, 0);
}

}  // namespace
}  // namespace mx::test
