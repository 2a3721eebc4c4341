// The tank's shuttle with its one-frame turn triggers, and the roller between its bounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/movimientoTanque.h"
#include "enemies/rodillo.h"
#include "tests/support/Harness.h"

namespace mx {
namespace {

// Steps the tank and the roller one fixed frame at a time and checks their positions and fired
// triggers frame by frame. The step is a binary fraction, so positions such as 0.5 come out exact
// and can be compared with ==. Fields are filled before the first frame, when the movers start to
// use them.
constexpr float kDt = 0.125f;

// Members are initialised in the order they are declared, so the world must stay first: the
// references below it point to objects it creates.
struct TankScene {
    test::World w;
    SceneObject& tank = w.object("Tanque");
    movimientoTanque& t = tank.add<movimientoTanque>();
    Animator& anim = tank.add<Animator>();
    SceneObject& a = w.object("A");
    SceneObject& b = w.object("B");
    TankScene(bool f1, bool f2, Vec3 start) {
        a.transform().setPosition({0, 0, 0});
        b.transform().setPosition({3, 0, 0});
        SceneObject& s = w.object("Inicio");
        s.transform().setPosition(start);
        t.pos1 = a.transform().handle<Transform>();
        t.pos2 = b.transform().handle<Transform>();
        t.startPos = s.transform().handle<Transform>();
        t.speed = 4;  // half a unit a frame: 6 frames from end to end
        t.pos1bool = f1;
        t.pos2bool = f2;
    }
    /// The triggers fired in each of `n` frames, "-" for none.
    std::vector<std::string> run(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            // The list of fired triggers keeps growing, so its length before the frame marks where
            // this frame's own begin.
            const std::size_t before = anim.fired().size();
            w.frames(1, kDt);
            std::string s;
            for (std::size_t k = before; k < anim.fired().size(); ++k)
                s += (s.empty() ? "" : "+") + anim.fired()[k];
            out.push_back(s.empty() ? "-" : s);
        }
        return out;
    }
};

TEST(movimientoTanque, EachTurnFiresItsTriggerInExactlyOneFrame) {
    // Starting on A with pos1bool: "movimientoNormal" leaving A, "movimientoInverso" leaving B.
    TankScene s(true, false, {0, 0, 0});
    const std::vector<std::string> n = {"-", "-", "-", "-", "-"};
    std::vector<std::string> expected = {"movimientoNormal"};
    expected.insert(expected.end(), n.begin(), n.end());
    expected.push_back("movimientoInverso");
    expected.insert(expected.end(), n.begin(), n.end());
    expected.push_back("movimientoNormal");
    // Triggers come in frames 1, 7 and 13. Six frames reach x 3, six more return to 0, and the
    // thirteenth moves right again to 0.5.
    EXPECT_EQ(s.run(13), expected);
    EXPECT_EQ(s.tank.transform().position().x, 0.5f);
}

TEST(movimientoTanque, FlagsSelectTheTriggers) {
    {
        TankScene s(true, true, {0, 0, 0});
        EXPECT_EQ(s.run(1)[0], "movimientoNormal+movimientoInverso");
        // These six frames follow the one already run, so index 5 is the seventh frame, the one
        // that leaves B. There each flag fires the opposite of its trigger at A, with pos1bool's
        // first.
        EXPECT_EQ(s.run(6)[5], "movimientoInverso+movimientoNormal");
    }
    {
        TankScene s(false, true, {0, 0, 0});
        EXPECT_EQ(s.run(1)[0], "movimientoInverso");
        EXPECT_EQ(s.run(6)[5], "movimientoNormal");
    }
    {
        TankScene s(false, false, {0, 0, 0});
        s.run(13);
        EXPECT_TRUE(s.anim.fired().empty());
        EXPECT_EQ(s.tank.transform().position().x, 0.5f);  // still shuttles
    }
}

TEST(movimientoTanque, AStartPointOffBothEndsIsWhereItStays) {
    TankScene s(true, false, {1.25f, 1, 0});
    // The start point must override this position, otherwise the tank would be found at x -2.
    s.tank.transform().setPosition({-2, 0, 0});
    s.run(20);
    EXPECT_EQ(s.tank.transform().position(), (Vec3{1.25f, 1, 0}));
    EXPECT_TRUE(s.anim.fired().empty());
}

TEST(rodillo, ShuttlesBetweenItsStartAndItsEndInItsParentsSpace) {
    test::World w;
    SceneObject& parent = w.object("Soporte");
    // The distant parent would upset the bounds if they were compared with world positions.
    parent.transform().setPosition({100, 0, 0});
    SceneObject& o = w.object("Rodillo", &parent);
    o.transform().setLocalPosition({1, 0, 0});
    Animator& anim = o.add<Animator>();
    auto& r = o.add<rodillo>();
    r.velocidad = 4;
    r.direccion = {1, 0, 0};
    r.posFinal = {2, 0, 0};
    std::vector<float> xs;
    // At exactly 2 the roller has not passed its end, so it goes on to 2.5 and turns in the next
    // frame. The same holds at 1 on the way back.
    for (int i = 0; i < 8; ++i) {
        w.frames(1, kDt);
        xs.push_back(o.transform().localPosition().x);
    }
    // Right to 2.5 (past the end), back left to 0.5 (below the start), right again.
    EXPECT_EQ(xs, (std::vector<float>{1.5f, 2, 2.5f, 2, 1.5f, 1, 0.5f, 1}));
    EXPECT_EQ(r.posInicio, (Vec3{1, 0, 0}));
    EXPECT_FALSE(anim.enabled());
    EXPECT_EQ(anim.fired()[2], "rodilloMovimiento");
    EXPECT_EQ(anim.fired()[3], "rodilloMovimientoInverso");
    // The roller fires a trigger in every frame and not just when it turns, unlike the tank.
    EXPECT_EQ(anim.fired().size(), 8u);
}

TEST(rodillo, NoDirectionBetweenItsBoundsStaysPut) {
    test::World w;
    SceneObject& o = w.object("Rodillo");
    o.transform().setLocalPosition({1, 0, 0});
    auto& r = o.add<rodillo>();
    r.velocidad = 4;
    // No direction is set, and the start at 1 is not beyond either bound, so nothing ever sets it
    // moving.
    r.posFinal = {2, 0, 0};
    w.frames(10, kDt);
    EXPECT_EQ(o.transform().localPosition(), (Vec3{1, 0, 0}));
}

}  // namespace
}  // namespace mx
