// Test behaviours that record what the engine does to them.
#pragma once

#include <string>
#include <vector>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx::test {

/// Logs its lifecycle calls as "<name>:<hook>" and offers a few sequences and timers.
class Probe : public Behaviour {
public:
    std::string label = "p";
    Handle<SceneObject> other;  // reference remapped by copies
    Handle<Probe> otherProbe;   // component reference remapped by copies
    int counter = 0;
    // Off by default, so the hooks that run every step or frame don't crowd the log lines that
    // tests compare whole.
    bool logFrames = false;

    void onLoad() override { note("onLoad"); }
    void onFirstFrame() override { note("onFirstFrame"); }
    void onPhysicsStep() override {
        if (logFrames) note("fixed");
    }
    void onFrame() override {
        if (logFrames) note("onFrame");
    }
    void onFrameEnd() override {
        if (logFrames) note("late");
    }
    void onRemove() override { note("destroy"); }

    Sequence Steps() {
        note("step1");
        co_await waitSeconds(1.0f);
        note("step2");
        co_await nextFrame();
        note("step3");
        co_await endOfFrame();
        note("step4");
    }
    // Counts before it waits, so the starting call adds one and each later frame another: a start
    // and two frames make 3. It has no end of its own and runs until stopped.
    Sequence Forever() {
        for (;;) {
            ++counter;
            co_await nextFrame();
        }
    }
    Sequence WaitZero() {
        note("zero-before");
        co_await waitSeconds(0);
        note("zero-after");
    }
    void Tick() { note("tick"); }
    void Bump(int n) { counter += n; }

    // The label is read at each call, so lines logged before a test sets it start with "p:".
    void note(const std::string& what) { log(label + ":" + what); }

    // Tests start sequences and timers by the strings given here, so renaming one breaks those
    // calls. Tick is listed twice, as an op and as a timer.
    static void describe(Describe<Probe>& d) {
        d.field("label", &Probe::label)
            .field("other", &Probe::other)
            .field("otherProbe", &Probe::otherProbe)
            .field("counter", &Probe::counter)
            .field("logFrames", &Probe::logFrames)
            .op("Tick", &Probe::Tick)
            .op("Bump", &Probe::Bump)
            .sequence("Steps", &Probe::Steps)
            .sequence("Forever", &Probe::Forever)
            .sequence("WaitZero", &Probe::WaitZero)
            .timer("Tick", &Probe::Tick);
    }
};

// Fixtures call this in their constructors, before adding a Probe, so the same name is registered
// again for each test.
inline void registerProbes() { ComponentRegistry::global().add<Probe>("Probe"); }

}  // namespace mx::test
