// The player state: damage, death, respawn and game over with their timings, lives icons, the
// points label, the sound choice and the single-instance rule.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/protocols/Points.h"
#include "tests/player/PlayerScene.h"

namespace mx::test {
namespace {

// These tests call the player state's damage and redraw methods directly, advance game time by
// whole frames, and compare health, lives, HUD, animator triggers, sounds and logged events. SetUp
// builds the scene and then binds a PlayerScene to it; w is declared before s, so s is destroyed
// first. Each test runs at least one frame before it hits or redraws, which lets the scene's own
// set-up finish. The tests about scene loading create their own World, because they need a build
// list and must bind PlayerScene after the load.
struct Player : ::testing::Test {
    World w;
    std::unique_ptr<PlayerScene> s;
    void SetUp() override {
        buildPlayerScene(w.engine);
        s = std::make_unique<PlayerScene>(w.engine);
    }
    /// Past the 3 s arrival: the hit area is on.
    void arrive() { runUntil(w, 3.5); }
    [[nodiscard]] double now() const { return w.engine.clock().time; }
};

TEST_F(Player, LethalHitCostsALifeAndRespawnsAtFullHealthAfterTheFade) {
    // A scene start value other than 100: the respawn restores 100, not saludStart.
    s->estado.saludStart = 60;
    arrive();
    EXPECT_EQ(s->estado.salud, 60) << "set to saludStart before the first frame";
    // Moved off so that the position check after the respawn has a real return to observe.
    s->player.transform().setPosition({6, 1, 0});
    const double t0 = now();
    s->estado.RecibeDamage(80);  // 60 - 80 = -20

    // The total of -20 is held at 0. Everything checked up to the triggers happens inside the
    // RecibeDamage call, as no frame has run yet.
    EXPECT_EQ(s->estado.salud, 0);
    EXPECT_EQ(s->salud.fillAmount(), 0);
    EXPECT_EQ(s->saludDos.fillAmount(), 0);
    EXPECT_EQ(s->estado.vidas, 2);
    EXPECT_EQ(s->icons(), "110");
    // Order matters: the damage trigger fires first, then the death trigger, even when one hit
    // does both.
    EXPECT_EQ(s->anim.fired(), (std::vector<std::string>{"damage", "muerto"}));
    s->body.setVelocity({3, -2});  // the controller is off: the body keeps drifting

    // Each row: the state once game time has reached `at` (seconds after the death, then
    // after the respawn). Waits may end up to a frame late, so no row sits on a boundary.
    struct Row {
        double at;
        int salud;
        bool controller, hitArea, shield, fadeAsked;
        const char* what;
    };
    const Row dying[] = {
        {0.05, 0, false, false, false, false, "dead, controller and hit area off"},
        {1.45, 0, false, false, false, false, "the fade waits 1.5 s for the death animation"},
        {1.55, 0, false, false, false, true, "the fade is asked for"},
        {2.95, 0, false, false, false, true, "still respawning while the screen is dark"},
    };
    // Runs the game to `from` plus the row's time and then compares, so rows must be in ascending
    // order. `respawns` is the total of respawn triggers so far, and any overlay alpha above 0
    // counts as the fade having been asked for.
    auto expectRow = [&](const Row& r, double from, int respawns) {
        runUntil(w, from + r.at);
        SCOPED_TRACE(r.what);
        EXPECT_EQ(s->estado.salud, r.salud);
        EXPECT_EQ(s->control.enabled(), r.controller);
        EXPECT_EQ(s->hit.enabled(), r.hitArea);
        EXPECT_EQ(s->escudo.active(), r.shield);
        EXPECT_EQ(s->overlay.color().a > 0, r.fadeAsked);
        EXPECT_EQ(s->anim.count("respawn"), respawns);
    };
    for (const Row& r : dying) expectRow(r, t0, 0);

    // The frame of the respawn, 3 s after the death: back at the start, still, at full health.
    while (s->anim.count("respawn") == 0 && now() < t0 + 3.1) w.engine.frame(1.0f / 60);
    // The second table counts from the frame in which the respawn really happened, because the
    // waits may end late. The loop above goes one frame at a time to catch that frame, and gives
    // up at 3.1 s if no respawn comes.
    const double tr = now();
    EXPECT_NEAR(tr - t0, 3.0, 0.04);
    EXPECT_EQ(s->body.velocity(), Vec2(0, 0)) << "the drift is stopped";
    EXPECT_EQ(s->player.transform().position(), kSpawn);
    EXPECT_EQ(s->estado.salud, 100);
    EXPECT_EQ(s->salud.fillAmount(), 1);
    EXPECT_EQ(s->saludDos.fillAmount(), 1);
    EXPECT_GT(s->overlay.color().a, 0.9f) << "moved while the screen is dark";
    EXPECT_EQ(w.events("advertShown").size(), 1u) << "one interstitial per respawn";

    // A hit just after the respawn is undone 0.5 s after it; the shield shows for valor (2) s.
    const Row back[] = {
        {0.05, 100, true, true, true, true, "respawned"},
        {0.45, 70, true, true, true, true, "the hit at 0.1 s stands for now"},
        {0.55, 100, true, true, true, true, "health forced back to 100 at 0.5 s"},
        {1.95, 100, true, true, true, false, "shield still shown, the screen clear again"},
        {2.05, 100, true, true, false, false, "shield gone after valor seconds"},
    };
    bool hit = false;
    for (const Row& r : back) {
        // The hit goes in once, between the rows at 0.05 s and 0.45 s: the first row later than
        // 0.1 s runs to 0.1 s, takes 30 off 100, and then expects 70.
        if (!hit && r.at > 0.1) {
            runUntil(w, tr + 0.1);
            s->estado.RecibeDamage(30);
            hit = true;
        }
        expectRow(r, tr, 1);
    }
    EXPECT_EQ(s->estado.vidas, 2);
}

// Runs with one life left and with none, so that a lethal hit at 0 lives is shown to end the game
// too without the count going to -1.
TEST(PlayerGameOver, LastLifeGoesToGameOverTwoSecondsAfterTheHit) {
    for (int livesBefore : {1, 0}) {
        SCOPED_TRACE(livesBefore);
        World g;
        // The game-over scene is an empty builder; the test needs only its name to see the change.
        g.engine.setBuildList({{"juego", buildPlayerScene}, {"gameOver", [](Engine&) {}}});
        ASSERT_TRUE(g.engine.loadSceneNow("juego"));
        PlayerScene p(g.engine);
        runUntil(g, 3.5);
        // Lives are set directly after the arrival, so the icons catch up only when the hit
        // redraws them.
        p.estado.vidas = livesBefore;
        const double t0 = g.engine.clock().time;
        p.estado.RecibeDamage(200);

        EXPECT_EQ(p.estado.vidas, 0) << "never below 0";
        EXPECT_EQ(p.icons(), "000");
        EXPECT_FALSE(p.fade.hacerFundido) << "the fade starts on the next frame, not in this one";
        g.frames(1);
        EXPECT_TRUE(p.fade.hacerFundido);

        // The two checks sit 0.05 s either side of the 2 s wait. All reads of p come before the
        // second one, since p is bound to the objects of the scene that is then replaced.
        runUntil(g, t0 + 1.95);
        EXPECT_EQ(g.engine.sceneName(), "juego");
        EXPECT_EQ(p.anim.count("respawn"), 0);
        EXPECT_EQ(p.estado.salud, 0);
        runUntil(g, t0 + 2.05);
        EXPECT_EQ(g.engine.sceneName(), "gameOver");
        EXPECT_TRUE(g.events("advertRequested").empty()) << "no advert on the game-over path";
    }
}

TEST_F(Player, LifeIconsFollowTheCount) {
    // There are three icons, so 5 lives look the same as 3, and a negative count shows none.
    const std::pair<int, const char*> cases[] = {{5, "111"}, {3, "111"}, {2, "110"},
                                                 {1, "100"}, {0, "000"}, {-4, "000"}};
    w.frames(1);
    for (const auto& [lives, icons] : cases) {
        s->estado.vidas = lives;
        // Assigning vidas does not touch the HUD; the icons change with this call.
        s->estado.RedibujarVidas();
        EXPECT_EQ(s->icons(), icons) << lives << " lives";
    }
}

TEST_F(Player, HitWhileDeadCostsAnotherLifeAndBothRespawnsComplete) {
    arrive();
    s->estado.RecibeDamage(100);
    EXPECT_EQ(s->icons(), "110");
    // Health stays at 0 after the first death, so 10 more damage is lethal again: lives go 3, 2,
    // 1, and a second Respawn sequence runs beside the first.
    s->estado.RecibeDamage(10);  // no contact needed: health is already 0
    EXPECT_EQ(s->estado.vidas, 1);
    EXPECT_EQ(s->icons(), "100");
    EXPECT_EQ(s->estado.runningSequences("Respawn"), 2);
    // Both sequences began in the same frame, so 3.2 s is past both 3 s waits. It is also before
    // the forced health at 0.5 s after the respawn, so the 100 comes from the respawn itself.
    runUntil(w, now() + 3.2);
    EXPECT_EQ(s->anim.count("respawn"), 2);
    EXPECT_EQ(s->estado.salud, 100);
    EXPECT_TRUE(s->control.enabled());
}

TEST_F(Player, DamageSoundNeverRepeatsTheClipItHolds) {
    w.frames(1);
    // High enough that the 60 one-point hits in this test never kill, which would bring in the
    // death path.
    s->estado.salud = 100000;
    for (int i = 0; i < 40; ++i) s->estado.RecibeDamage(1);
    const auto& played = s->audio.played();
    ASSERT_EQ(played.size(), 40u);
    for (std::size_t i = 1; i < played.size(); ++i)
        EXPECT_NE(played[i].clip, played[i - 1].clip) << i;

    // A lopsided array (one other clip among many copies) still never repeats, and each hit's
    // re-picks stay bounded instead of restarting the sequence without end.
    s->estado.sonidosDamage.assign(60, w.engine.assets().clip("golpe1"));
    // Now 60 entries are golpe1 and one is golpe2, so a hit that follows golpe1 has a 1 in 61
    // chance per random pick of landing on the other clip.
    s->estado.sonidosDamage.push_back(w.engine.assets().clip("golpe2"));
    for (int i = 0; i < 20; ++i) {
        const std::size_t starts = w.events("sequenceStarted").size();
        s->estado.RecibeDamage(1);
        // Counts every sequence that this one hit starts, re-picks included, so a search that kept
        // restarting itself would go past the limit.
        EXPECT_LE(w.events("sequenceStarted").size() - starts, 9u) << i;
        EXPECT_NE(played[played.size() - 1].clip, played[played.size() - 2].clip) << i;
    }
}

TEST_F(Player, SoundArraysWithFewerThanTwoClipsStillPlay) {
    // The re-pick needs another clip to land on; without one it must end, not recurse for ever.
    struct Case {
        std::vector<std::string> clips;
        std::size_t plays;
    };
    // An empty array plays nothing. One clip, or three copies of one clip, plays on each of the 5
    // hits, because a repeat is allowed when there is no different clip to choose.
    const Case cases[] = {{{}, 0}, {{"golpe1"}, 5}, {{"golpe1", "golpe1", "golpe1"}, 5}};
    w.frames(1);
    for (const Case& c : cases) {
        s->estado.sonidosDamage.clear();
        for (const auto& n : c.clips) s->estado.sonidosDamage.push_back(w.engine.assets().clip(n));
        // The list of played clips keeps growing from row to row, so each row is judged by the
        // difference.
        const std::size_t before = s->audio.played().size();
        s->estado.salud = 1000;
        for (int i = 0; i < 5; ++i) s->estado.RecibeDamage(1);
        EXPECT_EQ(s->audio.played().size() - before, c.plays) << c.clips.size() << " clips";
    }
}

TEST_F(Player, PointsLabelShowsTheCounterThenRealignsWithTheRecord) {
    // Set before the first frame, so the set-up redraw already has a record to align with: it
    // writes the old counter, 0, to the label and then takes 1200 as the counter.
    s->record->puntuacionJugador = 1200;
    w.frames(1);  // set-up redraws: the label shows the scene's counter, 0
    EXPECT_EQ(s->puntos.text, "0");
    EXPECT_EQ(s->estado.puntos, 1200);
    awardPoints(&s->estado, s->record.get(), 50);
    EXPECT_EQ(s->puntos.text, "1250");
    EXPECT_EQ(s->record->puntuacionJugador, 1250);

    // The label is written from the counter before the counter is corrected. A counter of -50 is
    // therefore shown as 0, and only afterwards becomes 1250 from the record, so the label is one
    // redraw behind.
    s->estado.puntos = -50;
    s->estado.RedibujarMonedas();
    EXPECT_EQ(s->puntos.text, "0");
    EXPECT_EQ(s->estado.puntos, 1250);

    // A negative record is itself rewritten to 0, and the counter follows it.
    s->record->puntuacionJugador = -7;
    s->estado.RedibujarMonedas();
    EXPECT_EQ(s->record->puntuacionJugador, 0);
    EXPECT_EQ(s->estado.puntos, 0);
}

TEST_F(Player, ReachabilityLineOnEveryRedrawNeverQuits) {
    w.frames(1);
    const std::pair<Reachability, const char*> cases[] = {
        {Reachability::LocalNetwork, "Hay internet"},
        {Reachability::CarrierData, "Hay internet"},
        {Reachability::None, "No hay Internet, quito el juego"},
    };
    for (const auto& [reach, line] : cases) {
        w.platform().reachabilityValue = reach;
        // Cleared for each row, so the comparison proves that one redraw logs exactly this one
        // line.
        w.engine.trace().clear();
        s->estado.RedibujarMonedas();
        EXPECT_EQ(w.lines(), std::vector<std::string>{line});
    }
    // The last row leaves the platform with no connection, so these frames would bring out a quit
    // that was requested later than the redraw.
    w.frames(2);
    EXPECT_FALSE(w.engine.quitRequested());
}

TEST_F(Player, FinishedRewardedVideoChangesNoGameState) {
    s->record->puntuacionJugador = 800;
    arrive();
    s->estado.RecibeDamage(30);
    // Health at 70 and lives at 2 are both below full, so a reward that raised either of them
    // would show up in the checks.
    s->estado.vidas = 2;
    s->estado.RedibujarVidas();
    const std::string label = s->puntos.text;
    w.ads().result = ShowResult::Finished;
    w.engine.trace().clear();
    s->ads.MostrarAnuncioRecompensa();
    // Gives the video half a second of game time to finish and report back before anything is
    // compared.
    runUntil(w, now() + 0.5);
    EXPECT_EQ(w.count("premiar"), 1);
    EXPECT_EQ(w.ads().shown, std::vector<std::string>{"recompensa"});
    EXPECT_EQ(s->estado.salud, 70);
    EXPECT_EQ(s->salud.fillAmount(), 0.7f);
    EXPECT_EQ(s->estado.vidas, 2);
    EXPECT_EQ(s->icons(), "110");
    EXPECT_EQ(s->estado.puntos, 800);
    EXPECT_EQ(s->record->puntuacionJugador, 800);
    EXPECT_EQ(s->puntos.text, label);
}

TEST(PlayerSecondAtLoad, ASecondPlayerPresentWhenTheSceneLoadsNeverRuns) {
    World w;
    auto build = [](Engine& e) {
        buildPlayerScene(e);
        // A full second player, ready to move and fire at once (no fire-rate wait).
        SceneObject& two = e.createObject("Player2");
        two.setTag("Player");
        two.add<Body>().setGravityScale(0);
        two.add<CapsuleCollider>();
        two.add<Animator>();
        two.add<AudioSource>();
        auto& control = two.add<controlJuego2d>();
        control.ratioDisparo = 0;
        control.prefabDisparo.object = e.findTemplate("rabano")->handle();
        control.disparador = two.transform().handle<Transform>();
        control.disparadorCuatro = two.transform().handle<Transform>();
        auto& estado = two.add<jugadorEstado>();
        // With 0 lives, a set-up that ran would turn the icons to 000, so 111 at the end shows
        // that it did not.
        estado.vidas = 0;
        two.add<publicidad>();
    };
    w.engine.setBuildList({{"juego", build}});
    std::ostringstream err;
    // Error output is captured while the scene loads and runs. The old buffer goes back before the
    // first ASSERT, because a failed ASSERT returns at once and would leave std::cerr pointing at
    // a destroyed stream.
    std::streambuf* saved = std::cerr.rdbuf(err.rdbuf());
    const bool loaded = w.engine.loadSceneNow("juego");
    // Looked up before any frame runs, so the removal must belong to the load itself.
    const bool goneAtLoad = w.engine.find("Player2") == nullptr;
    // Movement and fire are held down so that a second player still alive would act in the frames
    // below.
    w.engine.input().setAxis("Horizontal", 1);
    w.engine.input().pressButton("Fire1");
    w.frames(3, 0.05f);  // several physics steps in each frame
    std::cerr.rdbuf(saved);

    ASSERT_TRUE(loaded);
    EXPECT_TRUE(goneAtLoad) << "removed with the load";
    PlayerScene p(w.engine);
    EXPECT_EQ(jugadorEstado::instacia.get(), &p.estado);
    EXPECT_EQ(err.str(), "") << "none of its set-up ran";
    EXPECT_EQ(w.count("atacar"), 0) << "it never fired (the player's own gate is still shut)";
    EXPECT_TRUE(w.events("objectCreated").empty());
    EXPECT_EQ(p.icons(), "111") << "its lives never reached the HUD";
    EXPECT_EQ(w.events("objectDestroyed").size(), 1u);
}

TEST_F(Player, SecondPlayerStateRemovesItselfWithoutTouchingTheHud) {
    w.frames(1);
    s->puntos.text = "mine";
    SceneObject& other = w.object("OtroJugador");
    auto& dup = other.add<jugadorEstado>();
    // Set before loadTree, so the duplicate would carry 0 lives into any set-up it managed to run.
    dup.vidas = 0;
    w.engine.loadTree(other);
    w.frames(2);
    EXPECT_EQ(jugadorEstado::instacia.get(), &s->estado);
    EXPECT_EQ(w.engine.find("OtroJugador"), nullptr);
    // The label was given a text that no redraw would write, so any points redraw by the duplicate
    // would have replaced it.
    EXPECT_EQ(s->puntos.text, "mine");
    EXPECT_EQ(s->icons(), "111");
}

TEST_F(Player, ContactDamageIsImpossibleOnArrivalAndWhileRespawning) {
    w.frames(1);
    // The hazard overlaps the player throughout the arrival, so it is the hit area coming on at 3
    // s that lets the first hit land, without any new movement.
    s->hazardOnPlayer(true);
    runUntil(w, 2.95);
    EXPECT_EQ(s->peligro.golpes, 0);
    EXPECT_EQ(s->estado.salud, 100);
    runUntil(w, 3.1);
    EXPECT_EQ(s->peligro.golpes, 1) << "the hit area comes on after 3 s";
    EXPECT_EQ(s->estado.salud, 50);

    s->estado.RecibeDamage(50);  // dies on the spot, next to the hazard
    const double death = now();
    // Seven rounds, starting at 0.2, 0.6 and so on up to 2.6 s after the death. Each takes the
    // hazard away and puts it back for 0.2 s, so a new contact is attempted every time and not
    // just one long overlap. The last round ends at 2.8 s with the hazard in place for the
    // respawn.
    for (double t = death + 0.2; t < death + 2.95; t += 0.4) {
        s->hazardOnPlayer(false);
        runUntil(w, t);
        s->hazardOnPlayer(true);
        runUntil(w, t + 0.2);
    }
    EXPECT_EQ(s->peligro.golpes, 1) << "no contact between death and the respawn";

    // Back at the respawn point, on the hazard: the hit lands, and is undone 0.5 s later.
    runUntil(w, death + 3.2);
    // The respawn at 3 s brings health to 100 and the hazard takes 50 at once; 3.2 s is before the
    // forced return to 100 at 3.5 s, and the check at 3.6 s is after it.
    EXPECT_EQ(s->peligro.golpes, 2);
    EXPECT_EQ(s->estado.salud, 50);
    runUntil(w, death + 3.6);
    EXPECT_EQ(s->estado.salud, 100);
}

}  // namespace
}  // namespace mx::test
