// Activation and clean-up zones: the switchers' tables at their boundaries, the destroyers, the
// send-back zone, the explanation panels and the practice box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/physics/Body.h"
#include "core/physics/BoxCollider.h"
#include "enemies/activadorArbustos.h"
#include "enemies/activadorEnemigos.h"
#include "enemies/activadorParticulas.h"
#include "enemies/bromwelPracticeMuerte.h"
#include "enemies/destructorEnemigo.h"
#include "enemies/detectorJugador.h"
#include "enemies/escudoBicho.h"
#include "tests/support/Harness.h"

namespace mx {
namespace {

// An eighth of a second is exact in binary, so adding up frames brings no rounding error.
constexpr float kDt = 0.125f;

SceneObject& grupo(test::World& w, const std::string& name) { return w.object(name); }

TEST(activadorEnemigos, FirstSceneRectanglesAndTheirEdges) {
    test::World w;
    SceneObject& zona = w.object("Jugador");
    auto& a = zona.add<activadorEnemigos>();
    // Both flags are on, so the first scene's rules and the practice rule are checked side by side
    // in one run.
    a.escena1 = true;
    a.escenaPractice = true;
    // The order here fixes which digit each group has in the strings below, so a field moved in
    // this list shifts every expected pattern.
    Handle<SceneObject>* campos[] = {
        &a.Dumak1,  &a.Dumak2,  &a.Dumak3,  &a.Dumak4,        &a.Dumak5,  &a.Dumak6,
        &a.Dumak7,  &a.Dumak8,  &a.Dumak9,  &a.Dumak10,       &a.Dumak11, &a.Dumak12,
        &a.Dumak13, &a.Dumak14, &a.Dumak15, &a.Gumbar1,       &a.Gumbar2, &a.Gumbar3,
        &a.Gumbar4, &a.Gumbar5, &a.Gumbar6, &a.GumbarPractice};
    std::vector<SceneObject*> g;
    for (int i = 0; i < 22; ++i) {
        g.push_back(&grupo(w, "g" + std::to_string(i)));
        *campos[i] = g.back()->handle();
    }
    // Which of the 22 groups are active: Dumak1-15 (0-14), Gumbar1-6 (15-20), practice (21).
    auto activos = [&](float x, float y) {
        zona.transform().setPosition({x, y, 0});
        // The switcher acts during a frame, so the new position has no effect on the groups until
        // one has run.
        w.frames(1, kDt);
        std::string s;
        for (SceneObject* o : g) s += o->active() ? '1' : '0';
        return s;
    };
    //                       Dumak 1-7 8-12  13-15 Gumbar 1-6 practice
    EXPECT_EQ(activos(0, 0),
              "1111111"
              "11111"
              "111"
              "000000"
              "0");
    // Dumak 13 to 15 are on at y 28 and off at 28.5 below, so 28 itself still belongs to their
    // zone.
    EXPECT_EQ(activos(0, 28),
              "1111111"
              "00000"
              "111"
              "010000"
              "0");
    EXPECT_EQ(activos(0, 28.5f),
              "1111111"
              "00000"
              "000"
              "010000"
              "0");
    EXPECT_EQ(activos(-30, 30),
              "1111111"
              "00000"
              "000"
              "000000"
              "0");  // x = -30 is outside
    EXPECT_EQ(activos(0, 64),
              "1111111"
              "00000"
              "000"
              "000000"
              "0");  // y > 64 only
    // Two zones overlap here: Gumbar1 is on at y 64.5, and the practice group is on because x is
    // past 51.
    EXPECT_EQ(activos(52, 64.5f),
              "1111111"
              "00000"
              "000"
              "100000"
              "1");
    EXPECT_EQ(activos(33, 62.5f),
              "1111111"
              "00000"
              "000"
              "001000"
              "0");
    // Dumak 1 to 7 are off in every case with a negative y and on in all the others, y 0 included.
    EXPECT_EQ(activos(0, -45),
              "0000000"
              "11111"
              "000"
              "000011"
              "0");  // Gumbar5 and 6
    EXPECT_EQ(activos(-40, -20),
              "0000000"
              "11111"
              "111"
              "000100"
              "0");
    // Both edges are tested from outside: x 51 does not yet switch the practice group on, and y -1
    // is already too low for Dumak 1 to 7.
    EXPECT_EQ(activos(51, -1),
              "0000000"
              "11111"
              "111"
              "000000"
              "0");  // practice: x > 51
}

TEST(activadorArbustos, BandsAndColumnsAtTheirBoundaries) {
    struct Case {
        float x, y;
        const char* grupos;  // groups 1 to 6
    };
    // Odd groups need x below 20 and even ones x above -20, so both columns show between the two.
    // Groups 1 and 2 reach down to y -87, 3 and 4 run from -35 to -200, and 5 and 6 start below
    // -130. For example, (30, -100) is in the right column and the middle band only, which gives
    // group 4.
    const Case cases[] = {
        {0, -50, "111100"},   {-25, -50, "101000"},   {-20, 0, "100000"},    {-19.9f, 0, "110000"},
        {20, 0, "010000"},    {19.9f, 0, "110000"},   {0, -34.9f, "110000"}, {0, -35, "111100"},
        {0, -87, "111100"},   {0, -87.1f, "001100"},  {0, -130, "001100"},   {0, -130.1f, "001111"},
        {0, -200, "001111"},  {0, -200.1f, "000011"}, {-30, -150, "001010"}, {30, -150, "000101"},
        {30, -100, "000100"}, {-30, -250, "000010"},  {30, -250, "000001"}};
    for (const auto& c : cases) {
        // The table is a static function of the position, so its edges can be tested without a
        // scene.
        const unsigned bits = activadorArbustos::gruposActivos(c.x, c.y);
        std::string s;
        // Bit 0 is group 1 and is written first, so the string reads from left to right in group
        // order.
        for (int i = 0; i < 6; ++i) s += (bits >> i) & 1u ? '1' : '0';
        EXPECT_EQ(s, c.grupos) << c.x << ", " << c.y;
    }
    // The behaviour applies the table to its groups every frame, all off before the first.
    test::World w;
    SceneObject& zona = w.object("Jugador");
    auto& a = zona.add<activadorArbustos>();
    SceneObject& g1 = w.object("g1");
    SceneObject& g4 = w.object("g4");
    // Four of the six group fields stay empty, so the frame must also get through with groups that
    // are not set.
    a.ArbustosGrupo1 = g1.handle();
    a.ArbustosGrupo4 = g4.handle();
    // x 25 is in the right column and y -100 in the middle band, so group 4 is on; group 1 fails
    // on both counts.
    zona.transform().setPosition({25, -100, 0});
    w.frames(1, kDt);
    EXPECT_FALSE(g1.active());
    EXPECT_TRUE(g4.active());
}

TEST(activadorParticulas, PracticeRuleWinsWhenBothFlagsAreSet) {
    test::World w;
    SceneObject& zona = w.object("Jugador");
    auto& a = zona.add<activadorParticulas>();
    SceneObject& uno = w.object("uno");
    SceneObject& dos = w.object("dos");
    a.particulasUno = uno.handle();
    a.particulasDos = dos.handle();
    // With both flags set the two rules disagree at x -75, so the result shows which one has the
    // last word.
    a.escena01 = a.escenaPractice = true;
    zona.transform().setPosition({-75, 0, 0});  // first scene: on; practice: off
    w.frames(1, kDt);
    EXPECT_FALSE(uno.active());
    zona.transform().setPosition({60, 11, 0});
    w.frames(1, kDt);
    EXPECT_TRUE(dos.active());
    // Only y changes, from 11 to 10, and the group goes off: 10 itself is outside.
    zona.transform().setPosition({60, 10, 0});
    w.frames(1, kDt);
    EXPECT_FALSE(dos.active());
}

/// A sensor zone at the origin and a dynamic box that can be dropped into it.
struct Zone {
    test::World w;
    SceneObject& zona = w.object("Zona");
    Zone() {
        auto& box = zona.add<BoxCollider>();
        box.setSensor(true);
        // Centred on the origin, the zone covers -2 to 2 on both axes.
        box.setSize({4, 4});
    }
    SceneObject& body(const std::string& name, const std::string& tag, Vec3 at) {
        SceneObject& o = w.object(name);
        o.setTag(tag);
        o.transform().setPosition(at);
        // Without gravity a body stays where it is put, so it meets the zone only when a test
        // places it there.
        o.add<Body>().setGravityScale(0);
        o.add<BoxCollider>();
        return o;
    }
};

TEST(destructorEnemigo, AnyColliderClearsEveryNormalVirusHalfASecondLater) {
    Zone z;
    auto& d = z.zona.add<destructorEnemigo>();
    // This virus is far outside the zone; it is destroyed for its tag, not for touching anything.
    SceneObject& lejos = z.body("VirusLejos", "enemigo", {100, 100, 0});
    SceneObject& mutado = z.body("Mutado", "enemigoDos", {-100, 0, 0});
    // These frames run with the zone empty, so the entry that starts the countdown is that of the
    // box added next.
    z.w.frames(2, 0.02f);
    z.body("Rabano", "rabano", {0, 0, 0});
    z.w.frames(1, 0.02f);  // enters now: destroy in 0.5 s
    ASSERT_EQ(d.enemigo.size(), 1u);
    EXPECT_EQ(d.enemigo[0].get(), &lejos);
    const Handle<SceneObject> h = lejos.handle();
    // 24 frames of 0.02 s make 0.48 s, just under the delay. Two more make 0.52 s, which avoids
    // testing right at 0.5 s, where rounding could decide.
    z.w.frames(24, 0.02f);  // 0.48 s later
    EXPECT_TRUE(h);
    z.w.frames(2, 0.02f);
    EXPECT_FALSE(h);
    EXPECT_FALSE(mutado.isDestroyed());
}

TEST(escudoBicho, SendsVirusesBackAndLetsOthersBe) {
    Zone z;
    z.zona.add<escudoBicho>();
    // Both boxes overlap the zone, but their centres are 2.4 apart, so they do not touch and push
    // each other.
    SceneObject& virus = z.body("Virus", "enemigoDos", {-1.2f, 0, 0});
    SceneObject& jugador = z.body("Jugador", "Player", {1.2f, 0, 0});
    z.w.frames(2, 0.02f);
    // An exact match works because the virus has no gravity and is not moving when it is sent
    // back.
    EXPECT_EQ(virus.transform().position(), (Vec3{-27, 20, 0}));
    EXPECT_EQ(jugador.transform().position().x, 1.2f);
}

TEST(detectorJugador, ShowsFlaggedPanelsAndHidesAllOnLeavingOnlyWhenFlagged) {
    for (const bool flagged : {true, false}) {
        SCOPED_TRACE(flagged);
        Zone z;
        auto& d = z.zona.add<detectorJugador>();
        SceneObject& boom = z.w.object("boom");
        SceneObject& reloj = z.w.object("reloj");
        // The panels start in opposite states, so showing one and hiding the other are both
        // visible as changes.
        boom.setActive(false);
        reloj.setActive(true);
        d.explicacionItemBoom = boom.handle();
        d.explicacionItemReloj = reloj.handle();
        // Only the flag for the first panel is set; the second panel's flag stays off in both
        // passes.
        d.itemUno = flagged;
        SceneObject& jugador = z.body("Jugador", "Player", {0, 0, 0});
        z.w.frames(2, 0.02f);
        EXPECT_EQ(boom.active(), flagged);
        jugador.transform().setPosition({50, 0, 0});
        z.w.frames(2, 0.02f);
        EXPECT_FALSE(boom.active());
        EXPECT_EQ(reloj.active(), !flagged);  // hidden too when any flag is set
    }
}

TEST(bromwelPracticeMuerte, LeavingThroughACornerMakesTwoCopies) {
    test::World w;
    SceneObject& v = w.object("bromwelPractice");
    v.setTag("enemigo");
    auto& p = v.add<bromwelPracticeMuerte>();
    // The place where copies appear. It is set before the first frame and each copy carries it on.
    p.misCoordenadas = {10, 5, 0};
    w.frames(1, kDt);
    EXPECT_EQ(p.bromwelPractice.get(), &v);
    const Handle<SceneObject> original = v.handle();
    // (80, 30) is outside the box on both axes, and each side that is crossed makes its own copy.
    // The 45 degree turn is there to show that copies start unrotated.
    v.transform().setPosition({80, 30, 0});
    v.transform().setEulerAngles({0, 0, 45});
    w.frames(1, kDt);
    std::vector<SceneObject*> copias;
    for (const auto& ev : w.events("objectCreated"))
        if (ev.data.value("source", "") == "bromwelPractice")
            copias.push_back(w.engine.objectById(ev.data["id"]));
    ASSERT_EQ(copias.size(), 2u);
    for (SceneObject* c : copias) {
        EXPECT_EQ(c->transform().position(), (Vec3{10, 5, 0}));
        EXPECT_EQ(c->transform().eulerAngles(), (Vec3{0, 0, 0}));
        ASSERT_NE(c->get<bromwelPracticeMuerte>(), nullptr);
        EXPECT_EQ(c->get<bromwelPracticeMuerte>()->misCoordenadas, (Vec3{10, 5, 0}));
    }
    // The virus that left is destroyed within the same frame that makes its copies.
    EXPECT_FALSE(original);
    // Inside the box the copies stay: no more copies next frame.
    w.frames(1, kDt);
    int n = 0;
    for (const auto& ev : w.events("objectCreated"))
        if (ev.data.value("source", "") == "bromwelPractice") ++n;
    EXPECT_EQ(n, 2);
    // Leaving through one side only: one copy.
    copias[0]->transform().setPosition({-27, 0, 0});
    w.frames(1, kDt);
    n = 0;
    for (const auto& ev : w.events("objectCreated"))
        if (ev.data.value("source", "") == "bromwelPractice") ++n;
    // The events cover the whole run, so the two earlier copies are counted again: 2 + 1 = 3.
    EXPECT_EQ(n, 3);
}

}  // namespace
}  // namespace mx
