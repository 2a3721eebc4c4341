// Removal while game code runs: onRemove hooks and wakes that destroy, add or create things,
// scene teardown, engine shutdown and copies placed inside their own source.
#include <gtest/gtest.h>

#include "tests/core/Probe.h"
#include "tests/support/Harness.h"

using namespace mx;
using namespace mx::test;

namespace {

/// Does one harmful thing from its onRemove (or its onLoad), chosen per case.
class Wrecker : public Behaviour {
public:
    enum class Act {
        None,
        DestroyOwnObject,
        DestroyParent,
        DestroyVictim,
        AddComponents,
        Spawn,
        SpawnChild
    };
    Act onRemoveAct = Act::None;
    Handle<SceneObject> victim;
    bool destroyVictimOnLoad = false;

    void onLoad() override {
        if (destroyVictimOnLoad && victim) engine().removeNow(*victim);
    }
    void onRemove() override {
        log("wrecker:destroy");
        switch (onRemoveAct) {
            case Act::None:
                break;
            case Act::DestroyOwnObject:
                engine().removeNow(object());
                break;
            case Act::DestroyParent:
                engine().removeNow(transform().parent()->object());
                break;
            case Act::DestroyVictim:
                if (victim) engine().removeNow(*victim);
                break;
            case Act::AddComponents:  // enough to move the component list in memory
                for (int i = 0; i < 8; ++i) object().add<Probe>().label = "added";
                break;
            case Act::Spawn:
                engine().createObject("spawned").add<Probe>().label = "spawned";
                break;
            case Act::SpawnChild:  // under the object that is going
                engine().createObject("late", &object());
                break;
        }
    }
    static void describe(Describe<Wrecker>& d) { d.field("victim", &Wrecker::victim); }
};

struct Teardown : ::testing::Test {
    World w;
    Teardown() {
        registerProbes();
        ComponentRegistry::global().add<Wrecker>("CoreWrecker");
    }
    Probe& probe(SceneObject& o, const std::string& label) {
        auto& p = o.add<Probe>();
        p.label = label;
        return p;
    }
};

}  // namespace

TEST_F(Teardown, OnRemoveThatRemovesMoreIsToldOnceAndEndsSafely) {
    using Act = Wrecker::Act;
    enum class Target { Wrecker, Host, Parent };
    struct Case {
        const char* name;
        Act act;
        Target target;
        bool parentGoes;
    };
    const Case cases[] = {
        {"component removal that takes its object", Act::DestroyOwnObject, Target::Wrecker, false},
        {"child removal that takes its parent", Act::DestroyParent, Target::Host, true},
        {"hook that grows its own component list", Act::AddComponents, Target::Parent, true},
        {"hook that adds a child to the dying tree", Act::SpawnChild, Target::Parent, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w.engine.trace().clear();
        auto& parent = w.object("parent");
        auto& host = w.object("host", &parent);
        auto& wrecker = host.add<Wrecker>();
        wrecker.onRemoveAct = c.act;
        probe(host, "sibling");  // after the wrecker in the list
        probe(parent, "parent");
        w.frames(1);
        Handle<SceneObject> hp = parent.handle(), hh = host.handle();
        if (c.target == Target::Wrecker) w.engine.destroy(wrecker);
        if (c.target == Target::Host) w.engine.destroy(host);
        if (c.target == Target::Parent) w.engine.destroy(parent);
        w.frames(2);
        EXPECT_EQ(w.count("wrecker:destroy"), 1);
        EXPECT_EQ(w.count("sibling:destroy"), 1);
        EXPECT_EQ(w.count("parent:destroy"), c.parentGoes ? 1 : 0);
        EXPECT_EQ(w.count("added:onLoad"), 0);  // nothing wakes on an object on its way out
        EXPECT_FALSE(hh);
        EXPECT_EQ(hp.empty(), c.parentGoes);
        EXPECT_EQ(w.engine.find("late"), nullptr);  // goes with the tree it was placed in
        if (hp) w.engine.removeNow(*hp);
    }
}

TEST_F(Teardown, PointersTakenInACallStayValidAfterAnImmediateRemoval) {
    // The handle promise: the engine frees removed objects only between calls.
    auto& a = w.object("a");
    Probe& p = probe(a, "a");
    w.frames(1);
    Probe* raw = p.handle<Probe>().get();
    w.engine.removeNow(a);
    EXPECT_TRUE(raw->isDestroyed());
    raw->counter = 3;  // still ours to touch until the frame ends
    EXPECT_EQ(p.handle<Probe>().get(), nullptr);

    // An onLoad run by an activation removes a sibling that the same activation still has
    // to tell.
    auto& root = w.object("root");
    auto& first = w.object("first", &root);
    auto& second = w.object("second", &root);
    probe(second, "second");
    auto& wrecker = first.add<Wrecker>();
    wrecker.victim = second.handle();
    wrecker.destroyVictimOnLoad = true;
    root.setActive(false);
    w.frames(1);
    root.setActive(true);
    EXPECT_EQ(w.count("second:onLoad"), 0);
    EXPECT_EQ(w.engine.find("second"), nullptr);
}

TEST_F(Teardown, SceneSwitchTakesEverythingTheTeardownTouches) {
    w.engine.setBuildList({
        {"level",
         [](Engine& e) {
             auto& spawner = e.createObject("spawner").add<Wrecker>();
             spawner.onRemoveAct = Wrecker::Act::Spawn;
             auto& killer = e.createObject("killer").add<Wrecker>();
             killer.onRemoveAct = Wrecker::Act::DestroyVictim;
             auto& victim = e.createObject("victim");
             victim.add<Probe>().label = "victim";
             killer.victim = victim.handle();
         }},
        {"menu", [](Engine& e) { e.createObject("menu"); }},
    });
    ASSERT_TRUE(w.engine.loadSceneNow("level"));
    w.frames(1);
    w.engine.loadScene("menu");
    w.frames(2);
    // Objects made by onRemove during the teardown do not leak into the next scene.
    ASSERT_EQ(w.engine.liveObjects().size(), 1u);
    EXPECT_EQ(w.engine.liveObjects()[0]->name(), "menu");
    EXPECT_EQ(w.count("victim:destroy"), 1);
    EXPECT_EQ(w.count("spawned:onLoad"), 0);
}

TEST(TeardownAtShutdown, OnRemoveMayCreateObjectsWhileTheEngineCloses) {
    registerProbes();
    ComponentRegistry::global().add<Wrecker>("CoreWrecker");
    World w;
    for (int i = 0; i < 6; ++i)
        w.object("spawner").add<Wrecker>().onRemoveAct = Wrecker::Act::Spawn;
    w.frames(1);
    SUCCEED();  // the engine closes here; ASan reports a walk over a list that grew
}

TEST_F(Teardown, CopyPlacedInsideItsSourceCopiesTheTreeAsItWas) {
    for (const char* under : {"source", "source/child"}) {
        SCOPED_TRACE(under);
        auto& source = w.object("source");
        auto& child = w.object("child", &source);
        auto& leaf = w.object("leaf", &child);
        Probe& root = probe(source, "root");
        Probe& inner = probe(leaf, "inner");
        root.other = source.handle();  // the copied root itself
        inner.otherProbe = root.handle<Probe>();
        leaf.setActive(false);
        w.frames(1);
        SceneObject& copy = w.engine.copy(source, {}, {}, w.engine.find(under));
        ASSERT_EQ(copy.transform().childCount(), 1);
        Transform* copiedLeaf = copy.transform().find("child/leaf");
        ASSERT_NE(copiedLeaf, nullptr);
        EXPECT_EQ(copiedLeaf->childCount(), 0);
        EXPECT_EQ(copy.get<Probe>()->other.get(), &copy);
        EXPECT_EQ(copiedLeaf->object().get<Probe>()->otherProbe.get(), copy.get<Probe>());
        EXPECT_FALSE(copiedLeaf->object().activeInTree());
        EXPECT_EQ(w.count("inner:onLoad"), 0);  // the copy's inactive leaf waits for activation
        w.engine.removeNow(source);
    }
}

TEST_F(Teardown, SequencesEndWithTheirObjectEvenBeforeItsFirstWake) {
    // Started during a scene's build, before the wake: deactivating still ends it.
    Probe& p = probe(w.object("early"), "early");
    p.startSequence("Forever");
    p.object().setActive(false);
    w.frames(3);
    EXPECT_EQ(p.counter, 1);
    EXPECT_EQ(p.runningSequences(), 0);
}

TEST_F(Teardown, ARoutinesLocalsMayCallBackWhenItsFrameIsFreed) {
    // The destructor of a routine's local starts sequences while ended routines are swept.
    struct Restarter {
        Probe* target;
        ~Restarter() {
            for (int i = 0; i < 16; ++i) target->startSequence("Forever");
        }
    };
    struct Holder : Behaviour {
        Probe* target = nullptr;
        Sequence Run() {
            Restarter r{target};
            co_await nextFrame();
        }
        static void describe(Describe<Holder>& d) { d.sequence("Run", &Holder::Run); }
    };
    ComponentRegistry::global().add<Holder>("CoreRestartHolder");
    Probe& target = probe(w.object("target"), "target");
    auto& holder = w.object("holder").add<Holder>();
    holder.target = &target;
    w.frames(1);
    holder.startSequence("Run");
    holder.stopAllSequences();
    w.frames(1);
    EXPECT_EQ(target.runningSequences(), 16);
}

namespace {

std::string namesOf(const std::vector<SceneObject*>& objects) {
    std::string out;
    for (const SceneObject* o : objects) out += (out.empty() ? "" : " ") + o->name();
    return out;
}

std::string childrenOf(const SceneObject& o) {
    std::vector<SceneObject*> kids;
    for (const Transform* t : o.transform().children()) kids.push_back(&t->object());
    return namesOf(kids);
}

}  // namespace

TEST_F(Teardown, RemovalsKeepTheOrderOfSiblingsAndOfCreation) {
    SceneObject& box = w.object("box");
    std::vector<SceneObject*> c;
    for (int i = 0; i < 8; ++i) c.push_back(&w.object("c" + std::to_string(i), &box));
    SceneObject& shelf = w.object("shelf");
    SceneObject& r1 = w.object("r1");
    SceneObject& r2 = w.object("r2");
    w.frames(1);
    const std::weak_ptr<SceneObject> gone[] = {c[0]->handle().weak(), c[2]->handle().weak(),
                                               r2.handle().weak(), c[5]->handle().weak()};

    // Several immediate removals from one parent, nothing read in between: the rest are in
    // order at once.
    w.engine.removeNow(*c[0]);
    w.engine.removeNow(*c[3]);
    w.engine.removeNow(*c[7]);
    EXPECT_EQ(childrenOf(box), "c1 c2 c4 c5 c6");
    EXPECT_EQ(box.transform().childCount(), 5);
    EXPECT_EQ(&box.transform().child(4)->object(), c[6]);
    EXPECT_EQ(box.transform().child(5), nullptr);

    // A removal not yet read, then a new child and one that leaves and comes back: they go
    // last, in the order they came.
    w.engine.removeNow(*c[4]);
    SceneObject& c8 = w.object("c8", &box);
    c[1]->transform().setParent(&shelf.transform());
    EXPECT_EQ(childrenOf(shelf), "c1");
    c[1]->transform().setParent(&box.transform());
    EXPECT_EQ(childrenOf(box), "c2 c5 c6 c8 c1");
    EXPECT_EQ(w.engine.find("box/c6"), c[6]);
    EXPECT_EQ(w.engine.find("box/c4"), nullptr);

    // Removals at the frame's end, and of roots; then more once the lists have been compacted.
    w.engine.destroy(*c[2]);
    w.engine.destroy(c8);
    w.engine.removeNow(r1);
    w.object("r3");
    w.frames(1);
    EXPECT_EQ(childrenOf(box), "c5 c6 c1");
    EXPECT_EQ(namesOf(w.engine.roots()), "box shelf r2 r3");
    w.engine.removeNow(r2);
    w.engine.removeNow(*c[5]);
    w.frames(1);
    EXPECT_EQ(namesOf(w.engine.liveObjects()), "box c1 c6 shelf r3");
    EXPECT_EQ(namesOf(w.engine.roots()), "box shelf r3");
    EXPECT_EQ(childrenOf(box), "c6 c1");
    // Removed objects are freed at the end of their frame, before and after a compaction.
    for (const auto& g : gone) EXPECT_TRUE(g.expired());
}
