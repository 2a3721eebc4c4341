// Cost of removing many scene objects at once: destroys that take effect at a frame's end,
// immediate removals, a scene unload and the engine's shutdown, for flat scenes, one wide parent
// and a tree, bare or with colliders, bodies or colliders inside a sensor area. The cost must
// grow in step with the number of objects, not with its square.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/physics/Body.h"
#include "core/physics/BoxCollider.h"
#include "core/physics/CircleCollider.h"
#include "core/physics/Physics.h"

namespace {

/// Listed in the frame pass, as most of a game's behaviours are.
struct Ticker : mx::Behaviour {
    int frames = 0;
    void onFrame() override { ++frames; }
    static void describe(mx::Describe<Ticker>&) {}
};

/// Walks its round for ever, one step a second, from its wake on.
struct Patroller : mx::Behaviour {
    int steps = 0;
    void onLoad() override { startSequence("Ronda"); }
    mx::Sequence Ronda() {
        for (;;) {
            ++steps;
            co_await mx::waitSeconds(1);
        }
    }
    static void describe(mx::Describe<Patroller>& d) { d.sequence("Ronda", &Patroller::Ronda); }
};

/// How the objects hang together: N roots; one parent of N - 1 children; a tree where each
/// object has up to 8 children (about six levels deep at 50,000).
enum class Shape { Flat, Wide, Tree };
/// What each object carries besides its behaviour: nothing; a running sequence; a static circle
/// collider; a body and a circle collider; a static circle collider inside the sensor area of a
/// kinematic body (pairs found by the engine's own overlap pass) or of a dynamic one (pairs
/// found by Box2D).
enum class Parts { Bare, Sequences, Colliders, Bodies, InKinematicArea, InDynamicArea };
/// How they go: destroy() of each, applied at the frame's end; removeNow() of each; a switch to
/// an empty scene; the engine's destructor.
enum class How { Destroy, RemoveNow, Unload, Shutdown };

struct Case {
    How how;
    Shape shape;
    Parts parts;
};

constexpr int kColumns = 250;  // objects stand on a grid two units apart

mx::Vec3 placeOf(int i) {
    return {static_cast<float>(i % kColumns) * 2, static_cast<float>(i / kColumns) * 2, 0};
}

/// Fills `engine` with `n` objects of the case, and the sensor area first when there is one.
void build(mx::Engine& engine, const Case& c, int n) {
    engine.physics().gravity = {0, 0};
    if (c.parts == Parts::InKinematicArea || c.parts == Parts::InDynamicArea) {
        mx::SceneObject& area = engine.createObject("zona");
        const float rows = static_cast<float>(n / kColumns + 1);
        area.transform().setPosition({kColumns - 1.0f, rows - 1, 0});
        area.add<mx::Body>().setBodyType(c.parts == Parts::InKinematicArea ? mx::BodyType::Kinematic
                                                                           : mx::BodyType::Dynamic);
        auto& box = area.add<mx::BoxCollider>();
        box.setSize({kColumns * 2.0f + 2, rows * 2 + 2});
        box.setSensor(true);
    }
    std::vector<mx::SceneObject*> made;
    made.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        mx::SceneObject* parent = nullptr;
        if (i > 0 && c.shape == Shape::Wide) parent = made.front();
        if (i > 0 && c.shape == Shape::Tree) parent = made[static_cast<size_t>((i - 1) / 8)];
        mx::SceneObject& o = engine.createObject("o" + std::to_string(i), parent);
        made.push_back(&o);
        o.transform().setPosition(placeOf(i));
        o.add<Ticker>();
        if (c.parts == Parts::Sequences) o.add<Patroller>();
        if (c.parts == Parts::Bare || c.parts == Parts::Sequences) continue;
        if (c.parts == Parts::Bodies) o.add<mx::Body>();
        o.add<mx::CircleCollider>();
    }
}

/// The objects the case removes one by one: every root of a flat scene; the wide parent's
/// children, then the parent; the root of the tree.
std::vector<mx::SceneObject*> removalList(mx::Engine& engine, const Case& c) {
    std::vector<mx::SceneObject*> all = engine.liveObjects();
    if (c.parts == Parts::InKinematicArea || c.parts == Parts::InDynamicArea)
        all.erase(all.begin());  // the area goes last
    if (c.shape == Shape::Tree) return {all.front()};
    if (c.shape == Shape::Wide) {
        all.push_back(all.front());
        all.erase(all.begin());
    }
    return all;
}

void runCase(benchmark::State& state, Case c) {
    const int n = static_cast<int>(state.range(0));
    mx::ComponentRegistry::global().add<Ticker>("BenchTicker");
    mx::ComponentRegistry::global().add<Patroller>("BenchPatroller");
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<mx::Engine>();
        engine->trace().setRecording(false);
        engine->setBuildList({{"lleno", [&](mx::Engine& e) { build(e, c, n); }}, {"vacia", {}}});
        engine->loadSceneNow("lleno");
        // Two frames of one step each: everything is woken and in Box2D, its pairs found.
        engine->frame(0.02f);
        engine->frame(0.02f);
        std::vector<mx::SceneObject*> gone = removalList(*engine, c);
        mx::SceneObject* area = c.parts == Parts::InKinematicArea || c.parts == Parts::InDynamicArea
                                    ? engine->liveObjects().front()
                                    : nullptr;
        state.ResumeTiming();
        switch (c.how) {
            case How::Destroy:
                for (mx::SceneObject* o : gone) engine->destroy(*o);
                if (area) engine->destroy(*area);
                engine->frame(0.0f);  // no step: the destroys take effect at its end
                break;
            case How::RemoveNow:
                for (mx::SceneObject* o : gone) engine->removeNow(*o);
                if (area) engine->removeNow(*area);
                break;
            case How::Unload:
                engine->loadSceneNow("vacia");
                break;
            case How::Shutdown:
                engine.reset();
                break;
        }
        // A step, so that ended pairs are delivered and freed, and the frame's end frees the rest.
        if (engine) engine->frame(0.02f);
        state.PauseTiming();
        if (engine && !engine->liveObjects().empty()) state.SkipWithError("objects left behind");
        engine.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Names of the enumerators, in their order.
constexpr const char* kHowNames[] = {"destroy", "removeNow", "unload", "shutdown"};
constexpr const char* kShapeNames[] = {"flat", "wide", "tree"};
constexpr const char* kPartsNames[] = {"bare",   "sequences",       "colliders",
                                       "bodies", "inKinematicArea", "inDynamicArea"};

// Names read BM_Remove/<how>/<shape>/<parts>/<N>.
const bool registered = [] {
    const Case cases[] = {
        {How::Destroy, Shape::Flat, Parts::Bare},
        {How::Destroy, Shape::Flat, Parts::Sequences},
        {How::Destroy, Shape::Flat, Parts::Colliders},
        {How::Destroy, Shape::Flat, Parts::Bodies},
        {How::Destroy, Shape::Flat, Parts::InKinematicArea},
        {How::Destroy, Shape::Flat, Parts::InDynamicArea},
        {How::Destroy, Shape::Wide, Parts::Bare},
        {How::Destroy, Shape::Wide, Parts::Colliders},
        {How::Destroy, Shape::Tree, Parts::Bare},
        {How::Destroy, Shape::Tree, Parts::Colliders},
        {How::RemoveNow, Shape::Flat, Parts::Bare},
        {How::RemoveNow, Shape::Flat, Parts::Colliders},
        {How::RemoveNow, Shape::Wide, Parts::Bare},
        {How::Unload, Shape::Flat, Parts::Bare},
        {How::Unload, Shape::Flat, Parts::Colliders},
        {How::Unload, Shape::Tree, Parts::Bare},
        {How::Unload, Shape::Tree, Parts::Colliders},
        {How::Shutdown, Shape::Flat, Parts::Bare},
        {How::Shutdown, Shape::Flat, Parts::Colliders},
        {How::Shutdown, Shape::Tree, Parts::Bare},
        {How::Shutdown, Shape::Tree, Parts::Colliders},
    };
    for (const Case& c : cases) {
        const std::string name = std::string("BM_Remove/") + kHowNames[static_cast<int>(c.how)] +
                                 "/" + kShapeNames[static_cast<int>(c.shape)] + "/" +
                                 kPartsNames[static_cast<int>(c.parts)];
        benchmark::RegisterBenchmark(name.c_str(), runCase, c)
            ->Arg(1000)
            ->Arg(10000)
            ->Arg(50000)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
