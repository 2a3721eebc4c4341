// Game time, the fixed step, the random generator and the virtual input edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>

#include "core/Random.h"
#include "tests/core/Probe.h"
#include "tests/support/Harness.h"

using namespace mx;
using namespace mx::test;

TEST(Time, FixedStepsFollowScaledTimeWithACap) {
    struct Counter : Behaviour {
        int steps = 0;
        float stepDelta = 0;
        float stepTime = 0;
        void onPhysicsStep() override {
            ++steps;
            stepDelta = frameDelta();
            stepTime = time();
        }
        static void describe(Describe<Counter>&) {}
    };
    ComponentRegistry::global().add<Counter>("TimeCounter");
    World w;
    auto& c = w.object("c").add<Counter>();
    w.frames(60, 1.0f / 60);  // one second: 50 steps of 0.02 s
    EXPECT_EQ(c.steps, 50);
    EXPECT_FLOAT_EQ(c.stepDelta, 0.02f);
    w.engine.setTimeScale(0.5f);
    w.frames(60, 1.0f / 60);
    EXPECT_EQ(c.steps, 75);
    EXPECT_NEAR(w.engine.time(), 1.5f, 1e-4f);
    w.engine.setTimeScale(0);
    w.frames(60, 1.0f / 60);
    EXPECT_EQ(c.steps, 75);
    w.engine.setTimeScale(1);
    w.frames(1, 10.0f);  // one very slow frame runs at most the capped number of steps
    EXPECT_EQ(c.steps, 75 + w.engine.maxStepsPerFrame);
    w.frames(1, 0.02f);
    EXPECT_EQ(c.steps, 76 + w.engine.maxStepsPerFrame);  // and the backlog is dropped
    w.frames(1, 10.0f);                                  // noted once, not on every such frame
    const auto& log = w.engine.trace().lines();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) {
                                return l.find("more than 5 physics steps") != std::string::npos;
                            }),
              1);
    w.frames(1, 0.02f);
    // The step clock drops it too: a step's time stays within a step of the frame's.
    EXPECT_NEAR(c.stepTime, w.engine.time(), 0.021f);
    EXPECT_EQ(c.steps, 77 + 2 * w.engine.maxStepsPerFrame);
    w.engine.setTimeScale(1e22f);  // the fastest is kept to, whoever sets it
    EXPECT_EQ(w.engine.timeScale(), kMaxTimeScale);
    w.engine.setTimeScale(std::nanf(""));  // a broken value pauses rather than poisons time
    w.frames(1, 0.02f);
    EXPECT_EQ(w.engine.timeScale(), 0.0f);
    EXPECT_TRUE(std::isfinite(w.engine.time()));
}

TEST(Time, AFrameTimeInDoublePrecisionIsCountedExactly) {
    // 3,600 frames of 1/60 s: a float frame time (a little over 1/60) gives 3,000 steps; the
    // double one 2,999, as a double accumulator giving up 0.02 a step does (after the last
    // frame it holds a rounding error less than 0.02). 0.02 and 0.02f make one step a frame.
    struct Counter : Behaviour {
        int steps = 0;
        void onPhysicsStep() override { ++steps; }
        static void describe(Describe<Counter>&) {}
    };
    ComponentRegistry::global().add<Counter>("ExactTimeCounter");
    struct Case {
        std::function<void(Engine&)> frame;
        int frames;
        int steps;
        double time;
    };
    const Case cases[] = {
        {[](Engine& e) { e.frame(1.0f / 60); }, 3600, 3000, 3600 * double(1.0f / 60)},
        {[](Engine& e) { e.frame(1.0 / 60); }, 3600, 2999, 60},
        {[](Engine& e) { e.frame(0.02); }, 500, 500, 10},
        {[](Engine& e) { e.frame(0.02f); }, 500, 500, 10},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.steps);
        World w;
        auto& c = w.object("c").add<Counter>();
        for (int i = 0; i < k.frames; ++i) k.frame(w.engine);
        EXPECT_EQ(c.steps, k.steps);
        EXPECT_NEAR(w.engine.clock().time, k.time, 1e-6);
    }
}

TEST(RandomTest, SeededRunsRepeatAndStayInRange) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const int x = a.range(0, 3);
        EXPECT_EQ(x, b.range(0, 3));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 3);
        const float f = a.range(-2.0f, 5.0f);
        EXPECT_EQ(f, b.range(-2.0f, 5.0f));
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 5.0f);
        const float v = a.value();
        EXPECT_EQ(v, b.value());
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        differs |= c.range(0, 1000) != a.range(0, 1000);
        b.range(0, 1000);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.range(5, 5), 5);  // empty range
    EXPECT_EQ(a.range(INT32_MIN, INT32_MAX) < INT32_MAX, true);
    // Spans wider than the float range itself, and reversed or negative ones.
    const float spans[][2] = {{-3e38f, 3e38f}, {FLT_MAX, -FLT_MAX}, {-7.5f, -7.25f}, {1, -1}};
    for (const auto& s : spans)
        for (int i = 0; i < 100; ++i) {
            const float f = a.range(s[0], s[1]);
            EXPECT_GE(f, std::min(s[0], s[1]));
            EXPECT_LE(f, std::max(s[0], s[1]));
        }
    for (int i = 0; i < 100; ++i) {
        const int n = a.range(-7, -3);
        EXPECT_GE(n, -7);
        EXPECT_LT(n, -3);
    }
}

TEST(InputTest, PressesBelongToTheNextFrame) {
    Input in;
    in.pressButton("Fire1");
    EXPECT_FALSE(in.buttonDown("Fire1"));
    in.beginFrame();
    EXPECT_TRUE(in.buttonDown("Fire1"));
    EXPECT_TRUE(in.button("Fire1"));
    in.beginFrame();
    EXPECT_FALSE(in.buttonDown("Fire1"));
    EXPECT_TRUE(in.button("Fire1"));
    in.releaseButton("Fire1");
    in.beginFrame();
    EXPECT_TRUE(in.buttonUp("Fire1"));
    EXPECT_FALSE(in.button("Fire1"));
    // A tap (press and release before one frame) still counts as a press.
    in.pressButton("Jump");
    in.releaseButton("Jump");
    in.beginFrame();
    EXPECT_TRUE(in.buttonDown("Jump"));
    in.setAxis("Horizontal", 3);
    in.setStandardAxis("Vertical", -1);
    EXPECT_EQ(in.axis("Horizontal"), 1.0f);
    EXPECT_EQ(in.axis("Vertical"), 0.0f);  // the on-screen axis is apart from the standard one
    EXPECT_EQ(in.standardAxis("Vertical"), -1.0f);
    in.pressKey("escape");
    in.beginFrame();
    EXPECT_TRUE(in.keyDown("escape"));
    in.beginFrame();
    EXPECT_FALSE(in.keyDown("escape"));
    // Between two frames the last change wins: a held button let go and pressed again is still
    // held (and went down again), one pressed and let go is not.
    in.pressButton("Fire1");
    in.beginFrame();
    in.releaseButton("Fire1");
    in.pressButton("Fire1");
    in.beginFrame();
    EXPECT_TRUE(in.button("Fire1"));
    EXPECT_TRUE(in.buttonDown("Fire1"));
    EXPECT_TRUE(in.buttonUp("Fire1"));
    in.beginFrame();
    EXPECT_TRUE(in.button("Fire1"));
    in.releaseButton("Fire1");
    in.pressButton("Fire1");
    in.releaseButton("Fire1");
    in.beginFrame();
    in.beginFrame();
    EXPECT_FALSE(in.button("Fire1"));
}

TEST(Services, OpenedAddressesAndQuitAreTracedAndQuitSaves) {
    World w;
    w.engine.platform().openUrl("https://example.org/morbelix");
    EXPECT_EQ(w.platform().openedUrls, std::vector<std::string>{"https://example.org/morbelix"});
    auto opened = w.events("urlOpened");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].data["url"], "https://example.org/morbelix");
    w.engine.settings().setInt("puntos1", 7);
    w.engine.quit();
    w.engine.quit();
    EXPECT_TRUE(w.engine.quitRequested());
    EXPECT_EQ(w.settings().saves, 1);  // saved once, on the first quit
    EXPECT_EQ(w.events("quit").size(), 1u);
}
