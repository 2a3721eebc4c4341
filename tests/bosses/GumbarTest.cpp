// The shooting boss and the shooting virus: the shot timetable, what the line of sight sees and
// keeps, the hits and deaths, the deaths out of the arena and the return, and the mover.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bosses/BossSupport.h"
#include "bosses/bromwelDisparo.h"
#include "bosses/movimientoGumbar.h"
#include "core/physics/CircleCollider.h"
#include "core/protocols/Damage.h"
#include "enemies/rabano.h"
#include "tests/bosses/BossScene.h"

namespace mx::test {
namespace {

// Sums of 1/64 carry no rounding error, which lets the timetable test compare trigger times with
// EXPECT_DOUBLE_EQ.
constexpr float kDt = 1.0f / 64.0f;  // frame times exact in binary

// The player scene with its clock already at 3.5 s. PlayerScene sits behind a pointer because it
// can be made only after buildPlayerScene has filled the engine, and that happens in SetUp.
struct Shooters : ::testing::Test {
    World w;
    std::unique_ptr<PlayerScene> s;
    void SetUp() override {
        buildPlayerScene(w.engine);
        s = std::make_unique<PlayerScene>(w.engine);
        runUntil(w, 3.5, kDt);  // the player's collider, which the rays see, is on from 3 s
    }
    [[nodiscard]] double now() const { return w.engine.clock().time; }
    [[nodiscard]] int points() const { return s->record->puntuacionJugador; }
    [[nodiscard]] Vec3 playerAt() const { return s->player.transform().position(); }
    /// A shooting virus at `at` with its muzzle one unit above; woken.
    bromwelDisparo& makeShootingVirus(Vec3 at) {
        SceneObject& v = w.engine.createObject("virusDisparo");
        v.transform().setPosition(at);
        v.add<Animator>();
        auto& d = v.add<bromwelDisparo>();
        w.engine.createObject("disparador", &v).transform().setLocalPosition({0, 1, 0});
        w.engine.loadTree(v);
        return d;
    }
};

// With the last shot set at 4 s and a ratio of 1 s, a trigger needs strictly more than 1 s since
// the one before. The frame at exactly 5 s is refused and the next, 5 + 1/64, fires; the one after
// comes at 6 + 2/64, because each wait starts from the actual trigger and the extra frame adds up.
TEST_F(Shooters, ShotsAreMoreThanTheRatioApartAndLeaveTheMuzzle07sAfterTheTrigger) {
    Gumbar g = makeGumbar(w.engine, playerAt() + Vec3(6, 4, 0));
    g.boss.ratioDisparo = 1;
    g.boss.tUltimoDisparo = 4;
    g.wake(w.engine);
    Animator& anim = *g.object().get<Animator>();
    std::vector<double> triggers, shots;
    int seenTriggers = 0, seenShots = 0;
    // The third trigger falls at 7 + 3/64 s and its shot by about 7.76 s, so stopping at 7.8 s
    // catches three complete pairs and ends before a fourth trigger.
    while (now() < 7.8) {
        w.frames(1, kDt);
        // A count that has grown since the last frame marks the frame of the event; the times are
        // therefore known to one frame.
        if (anim.count("ataque") > seenTriggers) triggers.push_back(now());
        if (copiesOf(w.engine, "bala") > seenShots) shots.push_back(now());
        seenTriggers = anim.count("ataque");
        seenShots = copiesOf(w.engine, "bala");
    }
    // Frame n runs at time n/64: the first frame after 5 s, then one after each 1 s more.
    ASSERT_EQ(triggers.size(), 3u);
    EXPECT_DOUBLE_EQ(triggers[0], 5 + kDt);
    EXPECT_DOUBLE_EQ(triggers[1], 6 + 2 * kDt);
    ASSERT_EQ(shots.size(), 3u);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        // The shot leaves in the first frame at or past 0.7 s, so it may be late by less than one
        // frame but not early beyond rounding.
        EXPECT_GE(shots[i] - triggers[i], 0.7 - 1e-6) << i;
        EXPECT_LT(shots[i] - triggers[i], 0.7 + kDt) << i;
    }
    EXPECT_EQ(g.object().get<AudioSource>()->played().size(), 3u) << "one attack sound a shot";
    // The shot leaves the muzzle with its right axis on the player.
    const Transform& muzzle = *g.boss.disparador;
    // The copies lie at the top level of the scene, not under the boss, and are still where they
    // were made: the template "bala" has no behaviour that would move them.
    for (SceneObject* o : w.engine.roots()) {
        if (o->name() != "bala") continue;
        EXPECT_NEAR(glm::length(o->transform().position() - muzzle.position()), 0, 1e-4);
        const Vec3 toPlayer = glm::normalize(playerAt() - muzzle.position());
        EXPECT_GT(glm::dot(o->transform().right(), toPlayer), 0.999f);
    }
}

TEST_F(Shooters, SightArmsOnlyWithinEachShootersDistanceAndAngles) {
    struct Case {
        bool boss;
        float angle;  // degrees off straight down, toward -x
        float distance;
        bool arms;
    };
    // The rows sit on both sides of each limit. The boss refuses 0 degrees but takes 1 to 180,
    // with a reach between 45 and 56 units. The virus takes 30 and 55 degrees, refuses 5 and 65,
    // and reaches between 20 and 27 units.
    const Case cases[] = {
        {true, 0, 20, false},   {true, 1, 20, true},   {true, 90, 20, true},
        {true, 180, 20, true},  {true, 45, 45, true},  {true, 45, 56, false},
        {false, 90, 10, false}, {false, 30, 20, true}, {false, 30, 27, false},
        {false, 5, 10, false},  {false, 55, 10, true}, {false, 65, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.boss ? "boss " : "virus ") << c.angle << " deg, " << c.distance);
        // The angle opens from straight down toward -x. At 90 degrees and 20 units the offset is
        // (-20, 0), so the muzzle stands 20 units to the right of the player; at 0 degrees it
        // stands straight above.
        const float r = glm::radians(c.angle);
        // The muzzle one unit above the shooter, the player at the case's offset from it.
        const Vec3 muzzle = playerAt() - c.distance * Vec3(-std::sin(r), -std::cos(r), 0);
        const Vec3 at = muzzle - Vec3(0, 1, 0);
        // These point into the scene, not into the local Gumbar, which holds just references; they
        // stay valid after the block until removeNow at the end of the case.
        SceneObject* o = nullptr;
        bool* armed = nullptr;
        if (c.boss) {
            Gumbar g = makeGumbar(w.engine, at);
            g.wake(w.engine);
            o = &g.object();
            armed = &g.boss.puedoDisparar;
        } else {
            bromwelDisparo& v = makeShootingVirus(at);
            o = &v.object();
            armed = &v.puedoDisparar;
        }
        w.frames(1);
        EXPECT_EQ(*armed, c.arms);
        // The virus stops walking while it is armed and otherwise keeps its speed of 4.
        if (!c.boss) {
            EXPECT_EQ(o->get<bromwelDisparo>()->velocidadMovimiento, c.arms ? 0 : 4);
        }
        w.engine.removeNow(*o);
    }
}

// The boss starts armed, with the player down and to the left of the muzzle. A blocked ray must
// leave `puedoDisparar` as it was rather than clear it, so firing goes on at a player it no longer
// sees.
TEST_F(Shooters, AWallKeepsTheLastSightingAndTheBossFiringUntilItSeesAgain) {
    Gumbar g = makeGumbar(w.engine, playerAt() + Vec3(6, 4, 0));
    g.boss.ratioDisparo = 1;
    g.wake(w.engine);
    w.frames(1);
    ASSERT_TRUE(g.boss.puedoDisparar);
    // A wall below the muzzle, and the player straight below it behind the wall: seen, that
    // spot (angle 0) would disarm the boss.
    const Vec3 muzzle = g.boss.disparador->position();
    SceneObject& wall = w.object("muro");
    wall.transform().setPosition(muzzle - Vec3(0, 6, 0));
    wall.add<BoxCollider>().setSize({6, 1});
    w.engine.loadTree(wall);
    s->player.transform().setPosition(muzzle - Vec3(0, 15, 0));
    const int before = g.object().get<Animator>()->count("ataque");
    // 3.1 s hold three periods of 1 s even when each runs over by a frame, and are too short for a
    // fourth.
    runUntil(w, now() + 3.1);
    EXPECT_TRUE(g.boss.puedoDisparar);
    EXPECT_EQ(g.object().get<Animator>()->count("ataque") - before, 3) << "still one a second";

    // With the wall gone the ray reaches the player at angle 0, which the boss refuses, so this
    // sighting is what disarms it.
    w.engine.removeNow(wall);
    w.frames(1);
    EXPECT_FALSE(g.boss.puedoDisparar) << "seen again, straight below";
}

// A counted hit pays 5 points and a death 10 more: 100 to 50 to 0 pays 5 + 5 + 10. Health of
// exactly 0 still accepts a hit, which pays 5 + 10 and leaves -50; from there a hit changes
// neither health nor points and just sets the "damage" trigger.
TEST_F(Shooters, BossHitsFillTheBarPayAndDieAgainOnlyFromExactlyZero) {
    Gumbar g = makeGumbar(w.engine, {20, 10, 0});
    g.wake(w.engine);
    w.frames(1);
    Image& bar = *g.boss.barraSalud;
    Animator& anim = *g.object().get<Animator>();
    EXPECT_EQ(bar.fillAmount(), 1);
    const int before = points();
    ASSERT_TRUE(dealDamage(g.object(), 50)) << "the damage protocol reaches it by its tag";
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.5f);
    dealDamage(g.object(), 50);
    EXPECT_EQ(bar.fillAmount(), 0);
    EXPECT_EQ(points() - before, 5 + 5 + 10);
    EXPECT_EQ(anim.count("muerto"), 1);
    // No frame runs between the hits, so both deaths happen at this one time and the waits below
    // can be measured from it.
    const double t0 = now();
    dealDamage(g.object(), 50);  // at exactly 0: counted, and a second death
    EXPECT_EQ(g.boss.salud, -50);
    EXPECT_EQ(anim.count("muerto"), 2);
    EXPECT_EQ(w.count("ha entrado en la muerte"), 2);
    dealDamage(g.object(), 50);  // below 0: only the trigger
    EXPECT_EQ(g.boss.salud, -50);
    EXPECT_EQ(anim.count("damage"), 4);
    EXPECT_EQ(points() - before, 5 + 5 + 10 + 5 + 10);
    EXPECT_EQ(g.object().get<AudioSource>()->played().size(), 3u) << "a sound on counted hits";

    // The boss is hidden 0.5 s after its death, and the companion's tiempoActivar of 2 s follows.
    // It is therefore back at about t0 + 2.5 s, with the health refilled from -50 to saludStart.
    runUntil(w, t0 + 0.52);
    EXPECT_FALSE(g.object().active());
    runUntil(w, t0 + 0.5 + 1.95);
    EXPECT_FALSE(g.object().active());
    runUntil(w, t0 + 0.5 + 2.05);
    EXPECT_TRUE(g.object().active());
    EXPECT_EQ(g.boss.salud, 100);
    EXPECT_EQ(bar.fillAmount(), 1);
}

// The two targets stand 10 units apart, so each radish meets just its own. It starts 3 units to
// the left and gets half a second of flight; both targets begin with 100 health.
TEST_F(Shooters, ThePlayersRadishReachesTheBossAndTheTrenchByTheirTags) {
    Gumbar g = makeGumbar(w.engine, {14, -20, 0});
    g.wake(w.engine);
    miTrinchera& t = makeTrench(w.engine, {14, -30, 0});
    w.frames(1);
    for (SceneObject* target : {&g.object(), &t.object()}) {
        SceneObject& shot = w.object("rabano");
        shot.setTag("rabano");
        shot.transform().setPosition(target->transform().position() - Vec3(3, 0, 0));
        shot.add<Body>().setBodyType(BodyType::Kinematic);
        shot.add<CircleCollider>().setSensor(true);
        shot.add<rabano>();
        w.engine.loadTree(shot);
        w.run(0.5f);
    }
    EXPECT_EQ(g.boss.salud, 50) << "the radish's 50";
    EXPECT_EQ(t.salud, 50);
}

TEST_F(Shooters, BossWithoutFullHealthShowsAnEmptyBar) {
    Gumbar g = makeGumbar(w.engine, {20, 10, 0}, 0);
    // Filling the bar first makes the later 0 meaningful: it shows that the boss wrote the value,
    // not that the bar began empty.
    g.boss.barraSalud->setFillAmount(1);
    g.wake(w.engine);
    w.frames(1);
    EXPECT_EQ(g.boss.barraSalud->fillAmount(), 0) << "not 0 / 0";
    g.boss.RecibeDamage(10);
    EXPECT_EQ(g.boss.barraSalud->fillAmount(), 0);
    g.boss.barraSalud->setFillAmount(1);
    g.boss.barraSalud->setFillAmount(std::nanf(""));
    EXPECT_EQ(g.boss.barraSalud->fillAmount(), 0) << "any bar given 0 / 0 shows empty";
}

// At x = 85 the bounds check kills the boss again in each frame until it is hidden, with 10 points
// and a pickup roll a time. Both chances are 1, so each roll drops a coin and the coins count the
// deaths.
TEST_F(Shooters, BossOutOfTheArenaDiesEveryFrameFor05sAndComesBackInPlace) {
    Gumbar g = makeGumbar(w.engine, {85, 0, 0});
    g.boss.porcentajeSoltar = 1;
    g.boss.porcentajeMoneda = 1;
    g.wake(w.engine);
    const int before = points();
    const double t0 = now();
    runUntil(w, t0 + 0.45);
    const int early = w.count("ha entrado en la muerte");
    runUntil(w, t0 + 0.6);
    const int deaths = w.count("ha entrado en la muerte");
    EXPECT_FALSE(g.object().active());
    // One death a frame at 60 frames a second makes 27 in 0.45 s and about 30 by the time the boss
    // is hidden at 0.5 s; the upper limit leaves room for the frames at either end.
    EXPECT_GE(early, 27);
    EXPECT_GE(deaths, 30);
    EXPECT_LE(deaths, 32);
    EXPECT_EQ(points() - before, 10 * deaths);
    EXPECT_EQ(copiesOf(w.engine, "moneda"), deaths) << "a pickup roll each time";
    runUntil(w, t0 + 2.4);
    EXPECT_EQ(w.count("ha entrado en la muerte"), deaths) << "nothing while inactive";
    // The return is timed from the first death, 0.5 + 2 s, and the repeated deaths do not push it
    // back.
    runUntil(w, t0 + 2.6);
    EXPECT_TRUE(g.object().active()) << "back after tiempoActivar";
    EXPECT_EQ(g.object().transform().position(), Vec3(85, 0, 0));
}

// The bounds are 80 units to each side and 106 up and down. A boss exactly on an edge lives; half
// a unit beyond it dies.
TEST_F(Shooters, TheArenaBoundsLetABossStandOnTheirEdgesAndNoFurther) {
    struct Case {
        Vec3 at;
        bool dies;
    };
    for (const Case c :
         {Case{{80, 0, 0}, false}, Case{{80.5f, 0, 0}, true}, Case{{-80, 0, 0}, false},
          Case{{-80.5f, 0, 0}, true}, Case{{0, 106, 0}, false}, Case{{0, 106.5f, 0}, true},
          Case{{0, -106, 0}, false}, Case{{0, -106.5f, 0}, true}}) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        Gumbar g = makeGumbar(w.engine, c.at);
        g.wake(w.engine);
        // The log keeps growing from case to case, so each case compares with its own starting
        // count.
        const int before = w.count("ha entrado en la muerte");
        w.frames(2, kDt);
        EXPECT_EQ(w.count("ha entrado en la muerte") > before, c.dies);
        w.engine.removeNow(g.object());
        // The companion is an object of its own, not a child of the boss, and would otherwise stay
        // behind in the scene for the next case.
        w.engine.removeNow(g.companion.object());
    }
}

// Seen from a muzzle at the origin, (3, 4) has length 5, which gives (0.6, 0.8). With the depth of
// 5 kept in, x would shrink to 3 / √50, about 0.42, and the shot would leave the plane.
TEST(GumbarAim, TheMuzzleTurnsInTheGamesPlaneWhateverThePlayersDepth) {
    // A player drawn at another depth: the aim leaves the depth out, so the muzzle's right
    // axis, along which the shot flies, stays in the plane and points at the player's x, y.
    World w;
    SceneObject& muzzle = w.object("disparador");
    SceneObject& player = w.object("Player");
    player.transform().setPosition({3, 4, 5});
    aimAt(muzzle.transform(), &player);
    const Vec3 r = muzzle.transform().right();
    EXPECT_NEAR(r.x, 0.6f, 1e-5);
    EXPECT_NEAR(r.y, 0.8f, 1e-5);
    EXPECT_NEAR(r.z, 0, 1e-5);
}

// The steps share one virus, so their order matters: 5 turns it to yaw 180, -3.5 lies within four
// units and keeps 180, -4.5 turns it to 0, and 3.5 keeps that.
TEST_F(Shooters, ShootingVirusTurnsOnlyBeyondFourUnits) {
    bromwelDisparo& v = makeShootingVirus({0, 30, 0});
    const Transform& t = v.transform();
    struct Step {
        float playerX;
        float yaw;
    };
    for (const Step st : {Step{5, 180}, Step{-3.5f, 180}, Step{-4.5f, 0}, Step{3.5f, 0}}) {
        SCOPED_TRACE(st.playerX);
        s->player.transform().setPosition({st.playerX, 0, 0});
        w.frames(1);
        EXPECT_NEAR(t.eulerAngles().y, st.yaw, 1e-3);
    }
}

// From a base of 3 the speed rises to 4.5 at 1000 points and 6 at 2000. The later rows fit a
// further 0.25 for each full thousand above 2000: 5500 gives 6 + 3 * 0.25 = 6.75 and 13999 gives 6
// + 11 * 0.25 = 8.75. From 14000 it stays at 9, even for a huge score.
TEST(GumbarMover, SpeedFollowsThePlayersPointBands) {
    struct Case {
        int puntos;
        float speed;
    };
    for (const Case c :
         {Case{999, 3}, Case{1000, 4.5f}, Case{1999, 4.5f}, Case{2000, 6}, Case{2999, 6},
          Case{5500, 6.75f}, Case{13999, 8.75f}, Case{14000, 9}, Case{2000000000, 9}})
        EXPECT_FLOAT_EQ(movimientoGumbar::speedForPoints(c.puntos, 3), c.speed) << c.puntos;
}

// The yaw of 180 tells world axes from local ones: a mover following its own right axis would set
// off toward -x and pass below 10 at once.
TEST_F(Shooters, MoverGoesBackAndForthBetweenItsEndsEvenWhenTurned) {
    SceneObject& o = w.object("movil");
    o.transform().setPosition({10, 0, 0});
    o.transform().setEulerAngles({0, 180, 0});  // as a boss facing a player on its left
    auto& m = o.add<movimientoGumbar>();
    m.speed = 4;
    m.direccion = {1, 0, 0};
    m.posFinal = {14, 0, 0};
    m.movimientoHorizontal = true;
    w.engine.loadTree(o);
    float lo = 10, hi = 10;
    // At speed 4 the 4 units between the ends take about a second, so six seconds include several
    // turns at both. One frame covers about 0.07 units, and the margin of 0.2 allows for the
    // overshoot before a turn.
    for (int i = 0; i < 60 * 6; ++i) {
        w.frames(1);
        lo = std::min(lo, o.transform().position().x);
        hi = std::max(hi, o.transform().position().x);
    }
    EXPECT_GT(lo, 9.8f);
    EXPECT_LT(hi, 14.2f);
    EXPECT_GT(hi, 13.9f) << "reaches the end point";
    s->estado.puntos = 14000;
    w.frames(1);
    EXPECT_EQ(m.speed, 9);
}

}  // namespace
}  // namespace mx::test
