// The virus-killer magic: its sixteen pictures' timetable, the shield's five seconds, the
// frozen and untouchable player, speed 10 afterwards, the camera shake and the mutated virus's
// death; the button zone.
#include <gtest/gtest.h>

#include <memory>

#include "core/media/CameraNoise.h"
#include "core/physics/CircleCollider.h"
#include "magic/RestaurarBotonMagia.h"
#include "magic/mataVirus_escudo.h"
#include "tests/enemies/VirusScene.h"

namespace mx::test {
namespace {

// Builds a player scene whose mataVirus child carries the magic, wires in sixteen picture objects
// by handle and a camera with noise, and runs the clock to 3.5 s before a test body starts. A test
// presses by calling ActivarMataVirus, then steps the engine with runUntil to times counted from
// that press and reads the shield, pictures, player and camera. The button-zone test at the end
// needs no player scene: it uses a bare World and moves one visitor in and out of a sensor.
struct Magic : ::testing::Test {
    World w;
    std::unique_ptr<PlayerScene> s;
    SceneObject* shield = nullptr;
    mataVirus_escudo* magia = nullptr;
    SceneObject* pics[16] = {};
    CameraNoise* noise = nullptr;

    void SetUp() override {
        buildPlayerScene(w.engine);
        s = std::make_unique<PlayerScene>(w.engine);
        shield = &s->player.transform().find("mataVirus")->object();
        shield->setTag("mataVirus");
        shield->add<CircleCollider>().setSensor(true);
        magia = &shield->add<mataVirus_escudo>();
        // Names and picture(n) count from 1 while the array counts from 0, so gmagias1 is pics[0]
        // and gmagias16 is pics[15].
        for (int n = 1; n <= 16; ++n) {
            pics[n - 1] = &w.engine.createObject("gmagias" + std::to_string(n));
            magia->picture(n) = pics[n - 1]->handle();
            w.engine.loadTree(*pics[n - 1]);
        }
        SceneObject& cam = w.engine.createObject("camara");
        Camera& camera = cam.add<Camera>();
        noise = &cam.add<CameraNoise>();
        w.engine.loadTree(cam);
        // Camera and player are linked before runUntil lets frames run, so whatever the component
        // does on starting finds them set.
        magia->VirtualCamera = camera.handle<Camera>();
        magia->jugador = s->player.handle();
        runUntil(w, 3.5);  // the player's hit area is on from 3 s
    }
    [[nodiscard]] std::string shown() const {
        // One character per picture, picture 1 leftmost, so a single string comparison checks the
        // whole set and a failure shows which picture differs.
        std::string r;
        for (SceneObject* p : pics) r += p->active() ? '1' : '0';
        return r;
    }
    [[nodiscard]] double now() const { return w.engine.clock().time; }
};

TEST_F(Magic, SixteenPicturesBuildUpAndGoAwayAndTheShieldEndsAtFiveSeconds) {
    EXPECT_FALSE(shield->active()) << "hidden before the first press";
    EXPECT_EQ(shown(), "0000000000000000");
    magia->ActivarMataVirus();
    const double t0 = now();
    EXPECT_TRUE(shield->active());
    EXPECT_EQ(shown(), "1000000000000000") << "picture 1 at once";
    // Seconds after the press. The rows fit one picture more every 0.1 s and, from 2 s, one fewer
    // every 0.2 s: at 0.75 s eight are on, at 3.1 s the six due at 2.0 to 3.0 s are gone, at 4.9 s
    // only picture 16 is left. Keep the rows in ascending order, since the clock only runs
    // forward.
    const std::pair<double, const char*> table[] = {
        {0.05, "1000000000000000"}, {0.75, "1111111100000000"}, {1.75, "1111111111111111"},
        {2.1, "0111111111111111"},  {3.1, "0000001111111111"},  {4.9, "0000000000000001"},
        {5.01, "0000000000000000"}};
    for (const auto& [at, want] : table) {
        runUntil(w, t0 + at);
        EXPECT_EQ(shown(), std::string(want)) << "at " << at << " s";
    }
    EXPECT_FALSE(shield->active());
    EXPECT_EQ(magia->runningSequences(), 0);
}

TEST_F(Magic, AtTenFramesASecondTheLastPictureDoesNotOutliveTheShield) {
    // Picture 16's second wait starts a frame after 1.5 s and would end after the shield went.
    magia->ActivarMataVirus();
    const double t0 = now();
    // Counted in whole frames of 0.105 s, 1.5 s takes 15 frames and 3.5 s more takes 34, which
    // makes 49 frames or 5.145 s. The shield's 5 s takes 48 frames, or 5.04 s, so it ends first.
    runUntil(w, t0 + 5.3, 0.105f);
    EXPECT_FALSE(shield->active());
    EXPECT_EQ(shown(), "0000000000000000");
}

TEST_F(Magic, ASecondPressEndsWithTheFirstAndLeavesNoPictureBehind) {
    magia->ActivarMataVirus();
    const double t0 = now();
    runUntil(w, t0 + 1);
    magia->ActivarMataVirus();  // a beer came meanwhile
    runUntil(w, t0 + 4.95);
    EXPECT_TRUE(shield->active());
    EXPECT_NE(shown(), "0000000000000000") << "the second set is still showing";
    runUntil(w, t0 + 5.05);
    EXPECT_FALSE(shield->active()) << "5 s after the first press";
    EXPECT_EQ(shown(), "0000000000000000");
    // Counted from its own press at 1 s, the second set would last until 6 s. Looking again at 6.5
    // s catches a sequence that outlived the shield.
    runUntil(w, t0 + 6.5);
    EXPECT_EQ(shown(), "0000000000000000");
}

TEST_F(Magic, PlayerStandsStillAndCannotBeHurtThenMovesAtTen) {
    // If the button were already off here, finding it off after the press would prove nothing.
    ASSERT_TRUE(s->estado.botonMagia_Button->enabled());
    magia->ActivarMataVirus();
    const double t0 = now();
    EXPECT_FALSE(s->estado.botonMagia_Button->enabled()) << "the button is used up";
    EXPECT_FALSE(s->hit.enabled());
    EXPECT_EQ(s->control.velocidad, 0);
    const Vec3 start = s->player.transform().position();
    // Full stick and an overlapping hazard are both held for the next two seconds, so the player
    // is tested against real input and a real threat.
    w.engine.input().setAxis("Horizontal", 1);
    s->hazardOnPlayer(true);
    runUntil(w, t0 + 2);
    EXPECT_NEAR(s->player.transform().position().x, start.x, 1e-4) << "frozen whatever the stick";
    EXPECT_EQ(s->estado.salud, 100) << "the hazard cannot reach the player";
    // The hazard goes while the player is still protected; otherwise the hit area would meet it on
    // coming back at 5 s.
    s->hazardOnPlayer(false);
    runUntil(w, t0 + 5.05);
    EXPECT_TRUE(s->hit.enabled());
    EXPECT_EQ(s->control.velocidad, 10) << "twice the default after the magic";
    EXPECT_FALSE(s->estado.botonMagia_Button->enabled()) << "until a beer";
}

TEST_F(Magic, CameraShakesForShakeDurationThenStillAndNoCameraNoShake) {
    magia->ActivarMataVirus();
    const double t0 = now();
    w.frames(2);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 1.2f);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 2);
    // 0.25 s and 0.4 s lie either side of the end of the shake, so the test does not depend on the
    // exact frame.
    runUntil(w, t0 + 0.25);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 1.2f);
    runUntil(w, t0 + 0.4);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 2) << "only the amplitude goes back";
    EXPECT_FLOAT_EQ(magia->ShakeElapsedTime, 0);

    // The first magic has to be over before the second press, so that the noise values read below
    // belong to the second alone.
    runUntil(w, t0 + 5.1);
    magia->virtualCameraNoise = {};
    noise->frequencyGain = 1;
    magia->ActivarMataVirus();
    w.frames(3);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0) << "without a camera there is no shake";
    EXPECT_TRUE(shield->active()) << "the magic runs all the same";
}

TEST_F(Magic, ShieldKillsAMutatedVirusOthersAreLeftToTheirOwnHandlers) {
    virusMutadoComportamiento& mutado = makeMutatedVirus(w.engine, kFar);
    SceneObject& boss = w.engine.createObject("kortel");
    boss.setTag("enemigoTres");
    boss.transform().setPosition(kFar);
    boss.add<Body>().setGravityScale(0);
    boss.add<CapsuleCollider>().setSensor(true);
    w.engine.loadTree(boss);
    magia->ActivarMataVirus();
    // A handle, because the virus is destroyed before the test ends and v.empty() has to be asked
    // afterwards. The Animator reference is good only until then, so it is read before the long
    // wait.
    const Handle<SceneObject> v = mutado.object().handle();
    Animator& anim = *v->get<Animator>();
    const int p0 = s->record->puntuacionJugador;
    v->transform().setPosition(s->player.transform().position());
    boss.transform().setPosition(s->player.transform().position());
    w.frames(3);
    EXPECT_EQ(anim.count("muerto"), 1) << "Muerte from the shield";
    EXPECT_GE(s->record->puntuacionJugador - p0, 5000) << "its usual death, points included";
    EXPECT_FALSE(boss.isDestroyed());
    runUntil(w, now() + 2.1);
    EXPECT_TRUE(v.empty());
}

TEST(RestaurarBotonMagia, OnlyThePlayerGivesTheButtonBack) {
    World w;
    SceneObject& boton = w.object("botonMagia");
    boton.setActive(false);
    SceneObject& zone = w.object("zona");
    zone.add<BoxCollider>().setSensor(true);
    zone.add<RestaurarBotonMagia>().botonMagia = boton.handle();
    SceneObject& visitor = w.object("visitante");
    visitor.setTag("enemigo");
    visitor.transform().setPosition(kFar);
    visitor.add<Body>().setGravityScale(0);
    visitor.add<BoxCollider>();
    w.frames(1);
    visitor.transform().setPosition({0, 0, 0});
    w.frames(3);
    EXPECT_FALSE(boton.active());
    // The same visitor leaves and comes back as Player, which gives the zone a fresh entry where
    // only the tag differs from the first visit.
    visitor.transform().setPosition(kFar);
    w.frames(3);
    visitor.setTag("Player");
    visitor.transform().setPosition({0, 0, 0});
    w.frames(3);
    EXPECT_TRUE(boton.active());
}

}  // namespace
}  // namespace mx::test
