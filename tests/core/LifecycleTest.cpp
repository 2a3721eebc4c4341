// Lifecycle order, waking, starting, activation and destruction.
#include <gtest/gtest.h>

#include <functional>

#include "tests/core/Probe.h"
#include "tests/support/Harness.h"

using namespace mx;
using namespace mx::test;
using Lines = std::vector<std::string>;

namespace {
// Probes write a line to the trace for each hook they hear, and the tests compare those lines with
// the expected order. A new object sleeps until its tree is loaded, a frame runs or its scene
// loads, which lets the fixture set a probe's label after adding it. Waking, starting and the
// per-frame passes are checked separately, then the moments at which removal takes effect. The
// last tests cover the mask of overridden hooks and the order of objects within a pass.
struct Lifecycle : ::testing::Test {
    World w;
    Lifecycle() { registerProbes(); }
    Probe& probe(const std::string& name, SceneObject* parent = nullptr) {
        auto& p = w.object(name, parent).add<Probe>();
        p.label = name;
        return p;
    }
};
}  // namespace

TEST_F(Lifecycle, HooksRunInFrameOrder) {
    auto& p = probe("a");
    p.logFrames = true;
    // Loading the tree wakes the probe at once, outside any frame; its start waits for the next
    // frame.
    w.engine.loadTree(p.object());
    EXPECT_EQ(w.lines(), Lines{"a:onLoad"});
    // One frame of 0.02 s: start, one physics step, the update, the late update.
    w.frames(1, 0.02f);
    EXPECT_EQ(w.lines(), (Lines{"a:onLoad", "a:onFirstFrame", "a:fixed", "a:onFrame", "a:late"}));
    // A frame too short for a physics step has none.
    w.engine.trace().clear();
    // The 0.02 s frame was used up by its one physics step, so 0.01 s adds up to less than a step.
    w.frames(1, 0.01f);
    EXPECT_EQ(w.lines(), (Lines{"a:onFrame", "a:late"}));
}

TEST_F(Lifecycle, StartRunsOnceAndWaitsForActivation) {
    auto& child = probe("child");
    child.object().setActive(false);
    w.frames(1);
    EXPECT_EQ(w.lines(), Lines{});  // inactive objects are not woken
    // Activation wakes the object inside the call, before another frame runs.
    child.object().setActive(true);
    EXPECT_EQ(w.lines(), Lines{"child:onLoad"});
    w.frames(1);
    child.object().setActive(false);
    // Switching off and on again repeats neither the waking nor the start, since both belong to
    // the behaviour's whole life.
    child.object().setActive(true);
    w.frames(2);
    EXPECT_EQ(w.lines(), (Lines{"child:onLoad", "child:onFirstFrame"}));
}

TEST_F(Lifecycle, DisabledBehaviourIsWokenButNotStarted) {
    auto& p = probe("d");
    // Enabled is a matter of the behaviour, active of its object: a disabled behaviour on an
    // active object still loads, and only its start is held back until it is enabled.
    p.setEnabled(false);
    w.frames(2);
    EXPECT_EQ(w.lines(), Lines{"d:onLoad"});
    p.setEnabled(true);
    w.frames(1);
    EXPECT_EQ(w.lines(), (Lines{"d:onLoad", "d:onFirstFrame"}));
}

TEST_F(Lifecycle, ComponentAddedToLiveObjectWakesAtOnce) {
    auto& a = probe("a");
    w.frames(1);
    auto& late = a.object().add<Probe>();
    late.label = "late";  // set after onLoad: the label shows which hook ran when
    // The object already ran a frame, so add calls onLoad before it returns, while the label is
    // still the default p.
    EXPECT_EQ(w.lines().back(), "p:onLoad");
    w.frames(1);
    EXPECT_EQ(w.lines().back(), "late:onFirstFrame");
}

TEST_F(Lifecycle, DestroyTakesEffectAtFrameEnd) {
    auto& a = probe("a");
    auto& b = probe("b");
    // With frame logging on, any call made after the removal would add a line and show up in the
    // last check.
    b.logFrames = true;
    w.frames(1);
    Handle<SceneObject> ha = a.object().handle();
    Handle<Probe> hb = b.handle<Probe>();
    w.engine.destroy(a.object());
    EXPECT_TRUE(ha);  // still there for the rest of the frame
    EXPECT_EQ(w.engine.find("a"), &a.object());
    w.frames(1);
    EXPECT_FALSE(ha);
    EXPECT_EQ(w.engine.find("a"), nullptr);
    EXPECT_EQ(w.count("a:destroy"), 1);
    // Immediate removal empties handles at once.
    SceneObject& bo = b.object();
    w.engine.removeNow(b);
    EXPECT_FALSE(hb);
    EXPECT_TRUE(bo.get<Probe>() == nullptr);
    EXPECT_EQ(w.count("b:destroy"), 1);
    w.frames(1);  // the removed behaviour gets no further calls
    EXPECT_EQ(w.lines().back(), "b:destroy");
}

TEST_F(Lifecycle, DelayedDestroyUsesGameTime) {
    auto& a = probe("a");
    Handle<SceneObject> h = a.object().handle();
    w.frames(1, 0.1f);
    w.engine.destroy(a.object(), 0.5f);
    // Four frames bring 0.4 of the 0.5 s. The ten paused ones add nothing, and the single frame
    // after them completes the delay.
    w.frames(4, 0.1f);
    EXPECT_TRUE(h);
    w.engine.setTimeScale(0);
    w.frames(10, 0.1f);
    EXPECT_TRUE(h);  // paused: the delay does not run out
    w.engine.setTimeScale(1);
    w.frames(1, 0.1f);
    EXPECT_FALSE(h);
}

TEST_F(Lifecycle, DestroyingAParentRemovesItsChildren) {
    auto& parent = w.object("parent");
    auto& child = probe("child", &parent);
    Handle<Probe> h = child.handle<Probe>();
    w.frames(1);
    w.engine.destroy(parent);
    w.frames(1);
    EXPECT_FALSE(h);
    // Neither the parent nor the child, which was never destroyed by name, may remain.
    EXPECT_EQ(w.engine.liveObjects().size(), 0u);
}

TEST_F(Lifecycle, FindSeesActiveObjectsOnlyButPathsReachInactiveChildren) {
    auto& root = w.object("CanvasHud");
    auto& group = w.object("vidas", &root);
    auto& icon = w.object("vidaLlena1", &group);
    icon.setTag("icon");
    group.setActive(false);
    EXPECT_EQ(w.engine.find("vidaLlena1"), nullptr);
    EXPECT_EQ(w.engine.findTagged("icon"), nullptr);
    // The path starts below the transform it is asked of, so the root's own name is left out. The
    // engine's find further down takes the full path, root included, or a bare name.
    EXPECT_EQ(root.transform().find("vidas/vidaLlena1"), &icon.transform());
    EXPECT_EQ(root.transform().find("vidas/nope"), nullptr);
    // The icon was active itself all along; only its parent hid it from the searches.
    group.setActive(true);
    EXPECT_EQ(w.engine.find("vidaLlena1"), &icon);
    EXPECT_EQ(w.engine.find("CanvasHud/vidas/vidaLlena1"), &icon);
    EXPECT_EQ(w.engine.findAllTagged("icon").size(), 1u);
    EXPECT_EQ(icon.path(), "CanvasHud/vidas/vidaLlena1");
}

namespace {
/// Asks for its own object's removal in one hook (a duplicate single instance does so).
struct SelfRemover : Behaviour {
    bool inFirstFrame = false;
    void onLoad() override {
        if (!inFirstFrame) engine().destroy(object());
    }
    void onFirstFrame() override {
        if (inFirstFrame) engine().destroy(object());
    }
    static void describe(Describe<SelfRemover>&) {}
};
}  // namespace

TEST_F(Lifecycle, DestroysAskedForWhileASceneLoadsTakeEffectBeforeItsFirstFrame) {
    ComponentRegistry::global().add<SelfRemover>("CoreSelfRemover");
    struct Case {
        bool inFirstFrame;
        bool atSceneLoad;
        // Expected lines end in x:destroy in each case. What differs is how many hooks run between
        // the request and the removal.
        Lines expected;  // what the object's probe hears in the load and a 0.02 s frame
    };
    const Case cases[] = {
        {false, true, {"x:onLoad", "x:destroy"}},
        {true, true, {"x:onLoad", "x:onFirstFrame", "x:destroy"}},
        // During a running scene the end-of-frame rule holds: the frame runs to its end.
        {false,
         false,
         {"x:onLoad", "x:onFirstFrame", "x:fixed", "x:onFrame", "x:late", "x:destroy"}},
        {true,
         false,
         {"x:onLoad", "x:onFirstFrame", "x:fixed", "x:onFrame", "x:late", "x:destroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inFirstFrame << c.atSceneLoad);
        World v;
        const std::function<void(Engine&)> build = [&c](Engine& e) {
            SceneObject& o = e.createObject("x");
            auto& p = o.add<Probe>();
            p.label = "x";
            p.logFrames = true;
            // Setting the flag after add works because the new object has not been woken yet, so
            // onLoad reads the value given here.
            o.add<SelfRemover>().inFirstFrame = c.inFirstFrame;
        };
        // When the object is not to come from the load, the scene starts empty and build runs
        // later by hand.
        v.engine.setBuildList(
            {{"escena", c.atSceneLoad ? build : std::function<void(Engine&)>([](Engine&) {})}});
        ASSERT_TRUE(v.engine.loadSceneNow("escena"));
        if (!c.atSceneLoad) {
            // A frame passes first, so that the scene is running and no longer loading when the
            // object appears.
            v.frames(1, 0.02f);
            build(v.engine);
        }
        // A request made in onLoad is carried out within the load itself, so the object is already
        // gone before any frame.
        if (c.atSceneLoad && !c.inFirstFrame) {
            EXPECT_EQ(v.engine.find("x"), nullptr) << "gone when the load returns";
        }
        v.frames(1, 0.02f);
        EXPECT_EQ(v.lines(), c.expected);
        EXPECT_EQ(v.engine.find("x"), nullptr);
    }
}

namespace {
struct Quiet : Behaviour {};
struct FrameOnly : Behaviour {
    void onFrame() override {}
};
// The override is private here, and the mask must find it all the same.
struct HiddenStep : Behaviour {
private:
    void onPhysicsStep() override {}
};
struct FrameAndArea : FrameOnly {
    void onAreaEnter(Collider&) override {}
};
}  // namespace

TEST(HookMask, TheRegistryRecordsTheHooksATypeOverrides) {
    registerProbes();
    EXPECT_EQ(overriddenHooks<Quiet>(), 0);
    EXPECT_EQ(overriddenHooks<FrameOnly>(), kHookFrame);
    EXPECT_EQ(overriddenHooks<HiddenStep>(), kHookPhysicsStep);
    // FrameAndArea overrides only the area hook itself; the frame bit comes from its base class.
    EXPECT_EQ(overriddenHooks<FrameAndArea>(), kHookFrame | kHookAreaEnter);
    // Probe also logs onLoad and onFirstFrame, yet the mask holds no bits for them: it is about
    // the other hooks.
    EXPECT_EQ(overriddenHooks<Probe>(), kHookPhysicsStep | kHookFrame | kHookFrameEnd);
    // Types the registry does not know get every hook.
    World w;
    // Quiet overrides nothing and would have a mask of 0, but it was never registered. Without a
    // recorded mask the engine has to assume that any hook may matter.
    EXPECT_EQ(w.object("q").add<Quiet>().hooks(), kHooksAll);
    EXPECT_EQ(w.object("p").add<Probe>().hooks(), overriddenHooks<Probe>());
}

TEST_F(Lifecycle, PassesKeepCreationOrderWhenAnOlderObjectGainsABehaviour) {
    auto& first = w.object("first");
    probe("second").logFrames = true;
    w.frames(1, 0.01f);
    // This object is already live, so its probe wakes here under the default label and the clear
    // below drops that line. The third object is new and wakes in the next frame, hence its onLoad
    // comes first.
    auto& late = first.add<Probe>();
    late.label = "first";
    late.logFrames = true;
    probe("third").logFrames = true;
    w.engine.trace().clear();
    w.frames(1, 0.02f);
    // Each pass goes by the age of the object, not of the behaviour: first leads although its
    // probe was added after second's.
    EXPECT_EQ(w.lines(),
              (Lines{"third:onLoad", "first:onFirstFrame", "third:onFirstFrame", "first:fixed",
                     "second:fixed", "third:fixed", "first:onFrame", "second:onFrame",
                     "third:onFrame", "first:late", "second:late", "third:late"}));
}
