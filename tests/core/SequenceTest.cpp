// Timed sequences and named timers: first step inside the start call, waits in game time,
// stopping, ending with the object, timers while inactive.
#include <gtest/gtest.h>

#include <utility>

#include "tests/core/Probe.h"
#include "tests/support/Harness.h"

using namespace mx;
using namespace mx::test;
using Lines = std::vector<std::string>;

namespace {
struct Sequences : ::testing::Test {
    World w;
    Probe* p = nullptr;
    Sequences() {
        registerProbes();
        p = &w.object("s").add<Probe>();
        p->label = "s";
        w.frames(1);
        w.engine.trace().clear();
    }
};
}  // namespace

TEST_F(Sequences, FirstStepRunsInsideTheStartingCall) {
    p->startSequence("Steps");
    EXPECT_EQ(w.lines(), Lines{"s:step1"});
}

TEST_F(Sequences, WaitsFollowGameTimeFramesAndFrameEnd) {
    p->startSequence("Steps");
    w.frames(59, 1.0f / 60);  // 0.983 s
    EXPECT_EQ(w.lines().size(), 1u);
    w.frames(1, 1.0f / 60);  // 1 s reached: step2 runs after the update
    EXPECT_EQ(w.lines().back(), "s:step2");
    w.frames(1, 1.0f / 60);  // next frame: step3, then step4 at the end of the same frame
    EXPECT_EQ(w.lines(), (Lines{"s:step1", "s:step2", "s:step3", "s:step4"}));
    EXPECT_EQ(p->runningSequences("Steps"), 0);
}

TEST_F(Sequences, WaitZeroResumesInTheNextFrame) {
    p->startSequence("WaitZero");
    EXPECT_EQ(w.lines(), Lines{"s:zero-before"});
    w.frames(1);
    EXPECT_EQ(w.lines().back(), "s:zero-after");
}

TEST_F(Sequences, TimeScaleZeroFreezesWaitsAndTimers) {
    p->startSequence("Steps");
    p->startTimer("Tick", 0.5f);
    w.engine.setTimeScale(0);
    w.frames(600);
    EXPECT_EQ(w.lines(), Lines{"s:step1"});
    EXPECT_FLOAT_EQ(w.engine.time(), 1.0f / 60);
    w.engine.setTimeScale(1);
    w.run(1.0f);
    EXPECT_EQ(w.count("s:tick"), 1);
    EXPECT_EQ(w.count("s:step2"), 1);
}

TEST_F(Sequences, StopByNameAndStopAll) {
    p->startSequence("Forever");
    p->startSequence("Forever");
    p->startSequence("Steps");
    w.frames(2);
    EXPECT_EQ(p->counter, 6);  // two loops, three steps each (start + two frames)
    p->stopSequence("Forever");
    w.frames(2);
    EXPECT_EQ(p->counter, 6);
    EXPECT_EQ(p->runningSequences("Steps"), 1);
    p->stopAllSequences();
    EXPECT_EQ(p->runningSequences(), 0);
    EXPECT_EQ(w.events("sequenceStopped").size(), 3u);
}

TEST_F(Sequences, DeactivationEndsSequencesButDisablingDoesNot) {
    p->startSequence("Forever");
    p->setEnabled(false);
    w.frames(3);
    EXPECT_EQ(p->counter, 4);
    p->object().setActive(false);
    w.frames(3);
    p->object().setActive(true);
    w.frames(3);
    EXPECT_EQ(p->counter, 4);
    EXPECT_EQ(p->runningSequences(), 0);
}

TEST_F(Sequences, ParentDeactivationEndsChildSequences) {
    auto& parent = w.object("parent");
    auto& child = w.object("child", &parent).add<Probe>();
    w.frames(1);
    child.startSequence("Forever");
    parent.setActive(false);
    EXPECT_EQ(child.runningSequences(), 0);
}

TEST_F(Sequences, StartOnInactiveObjectDoesNothing) {
    p->object().setActive(false);
    p->startSequence("Steps");
    EXPECT_EQ(w.lines(), Lines{});
}

TEST_F(Sequences, DestroyedObjectDropsItsSequences) {
    p->startSequence("Forever");
    const Handle<Probe> h = p->handle<Probe>();
    w.engine.destroy(p->object());
    w.frames(1);  // it still resumes in the frame of the destroy, then goes with the object
    ASSERT_FALSE(h);
    EXPECT_EQ(w.events("sequenceStopped").size(), 1u);
    const std::size_t events = w.engine.trace().events().size();
    w.frames(5);  // ASan would also catch a resumed frame of a freed behaviour
    EXPECT_EQ(w.engine.trace().events().size(), events) << "nothing of it runs any more";
}

TEST_F(Sequences, EndingOneObjectsSequencesLeavesEveryOtherObjectsRunning) {
    // The records of ended routines are reused: a new routine must not stay tied to the object
    // whose routine held the record before.
    Probe& a = w.object("a").add<Probe>();
    Probe& b = w.object("b").add<Probe>();
    w.frames(1);
    a.startSequence("Forever");
    a.startSequence("Forever");
    b.startSequence("Forever");
    p->startSequence("Forever");
    a.object().setActive(false);
    b.startSequence("Forever");
    p->startSequence("Forever");
    a.object().setActive(true);
    a.object().setActive(false);  // a has none left to end
    const int bAt = b.counter, sAt = p->counter;
    w.frames(3);
    EXPECT_EQ(b.counter - bAt, 6);
    EXPECT_EQ(p->counter - sAt, 6);
    EXPECT_EQ(a.runningSequences(), 0);
    EXPECT_EQ(b.runningSequences(), 2);
    w.engine.destroy(b.object());
    w.frames(1);
    EXPECT_EQ(p->runningSequences(), 2);
    w.frames(2);
    EXPECT_EQ(p->counter - sAt, 12);
}

namespace {
/// Starts a wait and a named timer of `delay` s in its first physics step.
struct StepStarter : Behaviour {
    float delay = 0;
    bool started = false;
    double startedAt = 0;
    void onPhysicsStep() override {
        if (std::exchange(started, true)) return;
        startedAt = engine().now();
        startSequence(Wait(), "Wait");
        startTimer("Done", delay);
    }
    Sequence Wait() {
        co_await waitSeconds(delay);
        log("wait over");
    }
    void Done() { log("timer"); }
    static void describe(Describe<StepStarter>& d) { d.timer("Done", &StepStarter::Done); }
};
}  // namespace

TEST_F(Sequences, WaitsAndTimersStartedInAPhysicsStepCountFromTheStepsTime) {
    ComponentRegistry::global().add<StepStarter>("CoreStepStarter");
    auto& s = w.object("starter").add<StepStarter>();
    s.delay = 0.07f;
    // A frame of 0.05 s after the fixture's 1/60 s: its clock reads about 0.067 s and its first
    // step runs at 0.02 s. Measured from the step, 0.07 s end at 0.09 s, in the next frame
    // (0.117 s); measured from the frame's clock (0.137 s) they would wait one frame more.
    w.frames(1, 0.05f);
    ASSERT_TRUE(s.started);
    EXPECT_LT(s.startedAt, w.engine.clock().time - 0.01);
    w.frames(1, 0.05f);
    EXPECT_EQ(w.count("wait over"), 1);
    EXPECT_EQ(w.count("timer"), 1);
}

TEST_F(Sequences, SequenceCanStopAndDestroyItself) {
    struct Self : Behaviour {
        Sequence Run() {
            co_await nextFrame();
            stopSequence("Run");  // ends itself at its next wait
            engine().removeNow(object());
            log("after");
            co_await nextFrame();
            log("never");
        }
        static void describe(Describe<Self>& d) { d.sequence("Run", &Self::Run); }
    };
    ComponentRegistry::global().add<Self>("SelfStopper");
    auto& s = w.object("self").add<Self>();
    w.frames(1);
    s.startSequence("Run");
    w.frames(3);
    EXPECT_EQ(w.count("after"), 1);
    EXPECT_EQ(w.count("never"), 0);
}

TEST_F(Sequences, NamedTimersFireWhileInactiveAndRepeat) {
    p->startTimer("Tick", 1.0f);
    p->object().setActive(false);
    p->setEnabled(false);
    w.run(1.0f);
    EXPECT_EQ(w.count("s:tick"), 1);
    EXPECT_FALSE(p->timerRunning("Tick"));

    p->startTimer("Tick", 0.5f, 0.25f);
    w.run(1.0f);  // 0.5, 0.75, 1.0
    EXPECT_EQ(w.count("s:tick"), 4);
    p->stopTimer("Tick");
    w.run(1.0f);
    EXPECT_EQ(w.count("s:tick"), 4);
    EXPECT_EQ(w.events("timer").size(), 4u);
}

TEST_F(Sequences, TimersEndWithTheirBehaviour) {
    p->startTimer("Tick", 0.1f);
    w.engine.destroy(*p);
    w.run(1.0f);
    EXPECT_EQ(w.count("s:tick"), 0);
}
