// Objects: transforms, copies with remapped references, handles, scene switches.
#include <gtest/gtest.h>

#include "core/media/Animator.h"
#include "core/ui/Widgets.h"
#include "tests/core/Probe.h"
#include "tests/support/Harness.h"

using namespace mx;
using namespace mx::test;

namespace {
// Transform tests set poses and compare them with values worked out by hand, exactly where angles
// must survive unchanged and within a tolerance where rotation brings rounding. The copying test
// builds a template tree whose probes point inside and outside it, then checks where the copy's
// references lead. Handles and scene switches show who is still alive after a removal or a load,
// with the probes' trace lines telling which objects were woken or destroyed. Calls by name close
// the file, together with the description the registry keeps of a component.
struct Objects : ::testing::Test {
    World w;
    Objects() { registerProbes(); }
};

void expectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(Objects, EulerAnglesReadBackExactly) {
    auto& o = w.object("o");
    o.transform().setEulerAngles({0, 180, 0});
    EXPECT_EQ(o.transform().eulerAngles().y, 180.0f);
    expectNear(o.transform().right(), {-1, 0, 0});
    // Angles are brought into one turn: -90 becomes 270 and 370 becomes 10.
    o.transform().setEulerAngles({0, -90, 370});
    EXPECT_EQ(o.transform().eulerAngles(), Vec3(0, 270, 10));
    // A rotation set as a quaternion reads back as the same angles.
    o.transform().setRotation(quatFromEuler({0, 180, 0}));
    // The same rotation could also be written as (180, 0, 180), so the conversion has to pick the
    // plain form.
    EXPECT_EQ(o.transform().eulerAngles(), Vec3(0, 180, 0));
}

TEST_F(Objects, ChildWorldPoseFollowsParent) {
    auto& parent = w.object("parent");
    auto& child = w.object("child", &parent);
    child.transform().setLocalPosition({1, 0, 0});
    parent.transform().setPosition({10, 5, 0});
    parent.transform().setEulerAngles({0, 0, 90});
    parent.transform().setLocalScale({2, 2, 1});
    // The local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved by the parent's
    // (10, 5, 0).
    expectNear(child.transform().position(), {10, 7, 0});
    child.transform().setPosition({0, 0, 0});
    expectNear(child.transform().position(), {0, 0, 0});
    // The way back: the offset (-10, -5, 0) turned by -90 degrees is (-5, 10, 0), and half of that
    // is (-2.5, 5, 0).
    expectNear(child.transform().localPosition(), {-2.5f, 5, 0});
    // Turned parent: the child's world rotation undoes to (0, 0, 0) when asked.
    child.transform().setEulerAngles({0, 0, 0});
    expectNear(child.transform().eulerAngles(), {0, 0, 0});
    child.transform().translate({1, 0, 0}, Space::World);
    expectNear(child.transform().position(), {1, 0, 0});
    // The child's world rotation is zero at this point, so its own x axis is the world's. The
    // parent's quarter turn and its scale of 2 must not affect the step.
    child.transform().translate({1, 0, 0}, Space::Self);
    expectNear(child.transform().position(), {2, 0, 0});
    // Re-parenting keeps the world pose.
    child.transform().setParent(nullptr);
    expectNear(child.transform().position(), {2, 0, 0});
}

TEST_F(Objects, FromToRotationTurnsDirections) {
    const Quat q = fromToRotation({1, 0, 0}, {0, 1, 0});
    expectNear(q * Vec3(1, 0, 0), {0, 1, 0});
    // Opposite directions have no single turning axis, as their cross product is zero, so this
    // case needs an axis chosen for it.
    const Quat back = fromToRotation({1, 0, 0}, {-1, 0, 0});
    expectNear(back * Vec3(1, 0, 0), {-1, 0, 0});
    // A zero direction (aiming at a target in the very same place) turns nothing.
    for (const Quat& none : {fromToRotation({0, 0, 0}, {1, 0, 0}), fromToRotation({1, 0, 0}, {})})
        EXPECT_EQ(none, Quat(1, 0, 0, 0));
}

TEST_F(Objects, EulerAnglesOfARotationGiveTheSameRotationBack) {
    // Near x = +-90 degrees y and z are ill-conditioned; the rotation they make must not be.
    const float xs[] = {0, 45, 89.5f, 89.9f, 89.99f, 90, 90.01f, -89.9f, -89.99f, -90, 135, 400};
    const float ys[] = {0, 10, 123, -40};
    const float zs[] = {0, 20, -70};
    for (float x : xs)
        for (float y : ys)
            for (float z : zs) {
                // Angles such as 135 or 400 about x come back as other numbers, so the angles are
                // not compared with the input; only the rotations they make are.
                const Quat q = quatFromEuler({x, y, z});
                const Vec3 e = eulerFromQuat(q);
                SCOPED_TRACE(testing::Message() << x << " " << y << " " << z << " -> " << e.x << " "
                                                << e.y << " " << e.z);
                for (int i = 0; i < 3; ++i) {
                    EXPECT_GE(e[i], 0.0f);
                    EXPECT_LT(e[i], 360.0f);
                }
                // Comparing turned axes also avoids the sign of a quaternion, since q and -q are
                // the same rotation.
                const Quat r = quatFromEuler(e);
                for (const Vec3& axis : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)})
                    EXPECT_LT(glm::length(q * axis - r * axis), 1e-4f);
            }
}

TEST_F(Objects, CopyIsDeepAndRemapsInnerReferences) {
    SceneObject& tmpl = w.engine.createTemplate("enemy");
    SceneObject& eye = w.engine.createObject("eye", &tmpl);
    SceneObject& outside = w.object("outside");
    auto& probe = tmpl.add<Probe>();
    auto& eyeProbe = eye.add<Probe>();
    probe.label = "body";
    probe.counter = 7;
    probe.other = eye.handle();                   // inside the copied tree: follows the copy
    probe.otherProbe = eyeProbe.handle<Probe>();  // component inside the tree: follows too
    eyeProbe.other = outside.handle();            // outside the tree: kept
    tmpl.add<Image>().setFillAmount(0.25f);
    // The child's own active flag is part of what is copied.
    eye.setActive(false);
    EXPECT_TRUE(tmpl.isTemplate() && eye.isTemplate());
    // A frame is run so that the template has the chance to wake, which it must not take.
    w.frames(1);
    EXPECT_EQ(w.count("body:onLoad"), 0);  // templates never run

    SceneObject& copy = w.engine.copy(tmpl, Vec3(3, 4, 0));
    auto* cp = copy.get<Probe>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->label, "body");
    EXPECT_EQ(cp->counter, 7);
    // The eye of the copy is reached through the copy's own tree, to tell it apart from the
    // template's eye.
    SceneObject* copiedEye = &copy.transform().child(0)->object();
    EXPECT_EQ(cp->other.get(), copiedEye);
    EXPECT_EQ(cp->otherProbe.get(), copiedEye->get<Probe>());
    EXPECT_EQ(copiedEye->get<Probe>()->other.get(), &outside);
    EXPECT_FALSE(copiedEye->active());
    EXPECT_FLOAT_EQ(copy.get<Image>()->fillAmount(), 0.25f);
    EXPECT_EQ(copy.transform().position(), Vec3(3, 4, 0));
    EXPECT_EQ(w.count("body:onLoad"), 1);  // woken before copy returns
    auto created = w.events("objectCreated");
    ASSERT_FALSE(created.empty());
    // The trace names the template an object was made from.
    EXPECT_EQ(created.back().data["source"], "enemy");
    EXPECT_NE(copy.id(), tmpl.id());

    // A copy of a live object works the same way, and the two are independent.
    cp->counter = 1;
    SceneObject& second = w.engine.copy(copy);
    EXPECT_EQ(second.get<Probe>()->counter, 1);
    // Changing the second copy must leave the first one's counter at 1, so the two share no state.
    second.get<Probe>()->counter = 99;
    EXPECT_EQ(cp->counter, 1);
}

TEST_F(Objects, HandlesReadEmptyOnceTheTargetGoes) {
    auto& o = w.object("o");
    auto& anim = o.add<Animator>();
    Handle<SceneObject> ho = o.handle();
    Handle<Animator> ha = anim.handle<Animator>();
    // A handle to a component type converts to one for the base type, still compares equal and
    // empties along with it.
    Handle<Component> hc = ha;
    EXPECT_TRUE(ha == hc);
    // Only the component goes, at the end of the frame; its object stays, as the check on ho
    // shows.
    w.engine.destroy(anim);
    w.frames(1);
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hc);
    EXPECT_TRUE(ho);
    w.engine.removeNow(o);
    EXPECT_FALSE(ho);
    EXPECT_EQ(ho.get(), nullptr);
    EXPECT_TRUE(Handle<SceneObject>() == ho);  // empty handles are equal
}

TEST_F(Objects, SceneSwitchKeepsSurvivorsAndReplacesTheRest) {
    std::vector<std::string> order;
    w.engine.setBuildList({
        {"first",
         [](Engine& e) {
             e.createObject("keeper").add<Probe>().label = "keeper";
             e.createObject("local").add<Probe>().label = "local";
         }},
        {"second", [](Engine& e) { e.createObject("fresh").add<Probe>().label = "fresh"; }},
    });
    // This load takes effect inside the call, unlike loadScene below, which leaves the old scene
    // standing until the frame ends.
    ASSERT_TRUE(w.engine.loadSceneNow("first"));
    SceneObject* keeper = w.engine.find("keeper");
    ASSERT_NE(keeper, nullptr);
    // Without this mark the keeper would go with the rest of the first scene.
    w.engine.keepAcrossScenes(*keeper);
    Handle<SceneObject> local = w.engine.find("local")->handle();
    w.frames(1);
    EXPECT_TRUE(w.engine.loadScene(1));
    EXPECT_TRUE(local);  // the switch waits for the end of the frame
    w.frames(1);
    EXPECT_FALSE(local);
    // The very same object survives, not a copy of it, so pointers to it stay good; its onLoad is
    // not run again either.
    EXPECT_EQ(w.engine.find("keeper"), keeper);
    EXPECT_NE(w.engine.find("fresh"), nullptr);
    EXPECT_EQ(w.engine.sceneName(), "second");
    EXPECT_EQ(w.engine.sceneIndex(), 1);
    EXPECT_EQ(w.count("keeper:onLoad"), 1);
    EXPECT_EQ(w.count("local:destroy"), 1);
    EXPECT_EQ(w.count("fresh:onLoad"), 1);
    auto loaded = w.events("sceneLoaded");
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1].data["name"], "second");
    // An unknown name and an index past the two scenes of the list are refused by the return
    // value.
    EXPECT_FALSE(w.engine.loadScene("missing"));
    EXPECT_FALSE(w.engine.loadScene(7));
}

TEST_F(Objects, OperationsCalledByNameConvertArguments) {
    auto& p = w.object("o").add<Probe>();
    EXPECT_EQ(callOperation(p, "Bump", 3), "");
    EXPECT_EQ(callOperation(p, "Bump", 2.0f), "");  // a slider's float reaches an int op
    EXPECT_EQ(p.counter, 5);
    // A refused call gives back a text instead of throwing; an empty string means it went through.
    EXPECT_NE(callOperation(p, "Bump", std::string("x")), "");
    EXPECT_NE(callOperation(p, "Missing", {}), "");
    const ComponentInfo* info = ComponentRegistry::global().find("Probe");
    ASSERT_NE(info, nullptr);
    // Fields keep the order in which the type describes them.
    EXPECT_EQ(info->fields.front().name, "label");
    EXPECT_EQ(info->fields.front().defaultValue, "p");
}
