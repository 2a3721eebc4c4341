// Cost of the engine's per-frame paths, each against its goal (bench/README.md): behaviours
// that move their objects, behaviours that override no hook, timed sequences, named timers,
// finding by tag, copying a template and delivering trigger contacts.
#include <benchmark/benchmark.h>

#include <string>

#include "core/Engine.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/physics/Body.h"
#include "core/physics/CircleCollider.h"
#include "core/physics/Physics.h"

namespace {

constexpr float kFrame = 1.0f / 60;

/// Moves its object along x every frame.
struct Walker : mx::Behaviour {
    float speed = 1;
    void onFrame() override { transform().translate({speed * frameDelta(), 0, 0}); }
    static void describe(mx::Describe<Walker>& d) { d.field("speed", &Walker::speed); }
};

/// Overrides no hook at all: only data, operations or sequences.
struct Idle : mx::Behaviour {
    int value = 0;
    static void describe(mx::Describe<Idle>& d) { d.field("value", &Idle::value); }
};

/// Starts timed sequences and named timers on request.
struct Waiter : mx::Behaviour {
    int ended = 0;
    int fired = 0;
    mx::Sequence Pause() {
        co_await mx::nextFrame();
        ++ended;
    }
    void Tick() { ++fired; }
    static void describe(mx::Describe<Waiter>& d) {
        d.sequence("Pause", &Waiter::Pause).timer("Tick", &Waiter::Tick);
    }
};

/// Counts the trigger contacts that go on.
struct Counter : mx::Behaviour {
    long stays = 0;
    void onAreaStay(mx::Collider&) override { ++stays; }
    static void describe(mx::Describe<Counter>&) {}
};

void registerAll() {
    auto& r = mx::ComponentRegistry::global();
    r.add<Walker>("BenchWalker");
    r.add<Idle>("BenchIdle");
    r.add<Waiter>("BenchWaiter");
    r.add<Counter>("BenchCounter");
}

/// An engine that records no trace, as a game run without --trace.
struct QuietEngine : mx::Engine {
    QuietEngine() {
        registerAll();
        trace().setRecording(false);
    }
};

/// One frame of range(0) objects, each with one behaviour B.
template <class B>
void BM_FrameOf(benchmark::State& state) {
    QuietEngine engine;
    for (int i = 0; i < state.range(0); ++i) engine.createObject("o").add<B>();
    engine.frame(kFrame);
    for (auto _ : state) engine.frame(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Goal: under 30 us a frame for 1,000 movers; under 2 us for 1,000 that override no hook.
BENCHMARK_TEMPLATE(BM_FrameOf, Walker)->Arg(100)->Arg(1000)->Arg(5000);
BENCHMARK_TEMPLATE(BM_FrameOf, Idle)->Arg(1000);

// Goal: 10,000 sequences started and resumed to their end in under 1 ms.
void BM_StartAndResumeSequences(benchmark::State& state) {
    QuietEngine engine;
    auto& w = engine.createObject("w").add<Waiter>();
    engine.frame(kFrame);
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) w.startSequence("Pause");
        engine.frame(kFrame);
    }
    if (w.ended != state.iterations() * state.range(0)) state.SkipWithError("sequences lost");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StartAndResumeSequences)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Goal: under 100 ns a timer, started and fired.
void BM_NamedTimer(benchmark::State& state) {
    QuietEngine engine;
    auto& w = engine.createObject("w").add<Waiter>();
    engine.frame(kFrame);
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) w.startTimer("Tick", 0);
        engine.frame(kFrame);
    }
    if (w.fired != state.iterations() * state.range(0)) state.SkipWithError("timers lost");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NamedTimer)->Arg(1000);

void BM_FindTagged(benchmark::State& state) {
    QuietEngine engine;
    for (int i = 0; i < state.range(0); ++i) engine.createObject("o").setTag("enemigo");
    engine.createObject("last").setTag("Player");
    engine.frame(kFrame);
    for (auto _ : state) benchmark::DoNotOptimize(engine.findTagged("Player"));
}
BENCHMARK(BM_FindTagged)->Arg(5000);

void BM_CopyTemplateOf20(benchmark::State& state) {
    QuietEngine engine;
    mx::SceneObject& tmpl = engine.createTemplate("enjambre");
    tmpl.add<Walker>();
    mx::SceneObject* parent = &tmpl;
    for (int i = 1; i < 20; ++i) {
        mx::SceneObject& part = engine.createObject("parte", i % 4 == 0 ? &tmpl : parent);
        part.add<Idle>();
        parent = &part;
    }
    for (auto _ : state) {
        engine.destroy(engine.copy(tmpl));
        engine.frame(kFrame);
    }
}
BENCHMARK(BM_CopyTemplateOf20)->Unit(benchmark::kMicrosecond);

// 1,000 sensor pairs that go on touching, each heard by a listener: one contact dispatch.
void BM_DeliverTriggerContacts(benchmark::State& state) {
    QuietEngine engine;
    engine.physics().gravity = {0, 0};
    Counter* counter = nullptr;
    for (int i = 0; i < state.range(0); ++i) {
        const float x = static_cast<float>(i) * 3;
        mx::SceneObject& zone = engine.createObject("zona");
        zone.transform().setPosition({x, 0, 0});
        zone.add<mx::CircleCollider>().setSensor(true);
        counter = &zone.add<Counter>();
        mx::SceneObject& ball = engine.createObject("bola");
        ball.transform().setPosition({x, 0, 0});
        ball.add<mx::Body>();
        ball.add<mx::CircleCollider>();
    }
    engine.frame(0.02f);
    engine.frame(0.02f);
    const long before = counter->stays;
    for (auto _ : state) engine.physics().dispatchContacts();
    if (counter->stays - before != static_cast<long>(state.iterations()))
        state.SkipWithError("contacts not delivered");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DeliverTriggerContacts)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
