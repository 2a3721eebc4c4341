// The friendly character's bill and thank-you signs, and the billboard character's signs and
// milestones up to the final scene.
#include <gtest/gtest.h>

#include <memory>

#include "bosses/dumakComportamiento.h"
#include "bosses/dumakPractice.h"
#include "bosses/elFustinoScript.h"
#include "bosses/miFustinoManager.h"
#include "bosses/miFustinoManagerDos.h"
#include "core/physics/BoxCollider.h"
#include "tests/player/PlayerScene.h"

namespace mx::test {
namespace {

/// The player scene with the friendly character's canvas and signs, far from the player.
struct Dumak : ::testing::Test {
    // Declared before `s` and so destroyed after it: the scene holder goes before the engine it
    // was made from.
    World w;
    std::unique_ptr<PlayerScene> s;
    Image* bar = nullptr;
    // Null until character() runs, then the bag of the character made last. The other pointers are
    // filled by SetUp() and belong to the engine's scene.
    SceneObject* bag = nullptr;
    SceneObject* thanks500 = nullptr;
    SceneObject* thanks = nullptr;

    void SetUp() override {
        buildPlayerScene(w.engine);
        s = std::make_unique<PlayerScene>(w.engine);
        w.engine.assets().addClip({"frase", 1});
        // The fixture hands the character no reference to the canvas, the bar or the two signs, so
        // the object names are the only link it sets up. They have to exist before character()
        // wakes its object.
        SceneObject& canvas = w.engine.createObject("CanvasDumak");
        bar = &w.engine.createObject("barraSalud", &canvas).add<Image>();
        thanks500 = &w.engine.createObject("dumakAgradece500");
        thanks = &w.engine.createObject("dumakAgradece");
        for (SceneObject* o : {&canvas, thanks500, thanks}) w.engine.loadTree(*o);
        // The player's collider is on from 3 s, and touch() needs it to produce a contact.
        runUntil(w, 3.5);
    }

    /// A character of kind T far away, its bag below it.
    template <class T>
    T& character() {
        SceneObject& o = w.engine.createObject("dumak");
        // Out of the player's reach, so that waking the character starts no contact; touch()
        // brings it back to this same spot when `on` is false.
        o.transform().setPosition(kFar + Vec3{0, 5, 0});
        o.add<BoxCollider>().setSensor(true);
        bag = &w.engine.createObject("bolsaMonedas", &o);
        T& d = o.add<T>();
        d.bolsaMonedas = bag->handle();
        d.fraseDumak = w.engine.assets().clip("frase");
        d.tiempoRestaurar = 2;
        // A T without a DatosJugador member skips this at compile time, which lets one helper
        // build both kinds of character.
        if constexpr (requires { d.DatosJugador; }) d.DatosJugador = s->record;
        // Woken last, once the bag and all the fields are in place.
        w.engine.loadTree(o);
        w.frames(1);
        return d;
    }
    // The points live in two places, the saved record and the running player state. Both are set
    // so that they agree before a payment, which the test then checks in both.
    void setPoints(int p) {
        s->record->puntuacionJugador = p;
        s->estado.puntos = p;
    }
    // Moves the object and not the player, then gives the physics two frames to notice the contact
    // or its end.
    void touch(SceneObject& o, bool on = true) {
        o.transform().setPosition(on ? s->player.transform().position() : kFar + Vec3{0, 5, 0});
        w.frames(2);
    }
};

// What is left after paying picks the sign: 1200 leaves 700 and shows `thanks500`, while 900
// leaves 400 and shows `thanks`. Each round touches, checks, leaves and waits for the reset, so
// that the next round begins from the same resting state.
TEST_F(Dumak, PaysFiveHundredAndThanksByWhatIsLeft) {
    dumakComportamiento& d = character<dumakComportamiento>();
    // The resting state, reached by waking the character and running one frame: a quarter-full
    // bar, with the bag and both signs hidden.
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.25f);
    EXPECT_FALSE(bag->active());
    EXPECT_FALSE(thanks500->active());
    EXPECT_FALSE(thanks->active());
    // From 100 the record goes to -400, which shows the poorer sign; the player state's redraw
    // then shows 0 (it never shows negative points).
    for (const auto& [before, after, rich] :
         {std::tuple{1200, 700, true}, std::tuple{900, 400, false}, std::tuple{100, 0, false}}) {
        SCOPED_TRACE(before);
        setPoints(before);
        touch(d.object());
        EXPECT_EQ(s->record->puntuacionJugador, after);
        EXPECT_EQ(s->estado.puntos, after);
        EXPECT_EQ(thanks500->active(), rich);
        EXPECT_EQ(thanks->active(), !rich);
        EXPECT_TRUE(bag->active());
        EXPECT_FLOAT_EQ(d.salud, 100);
        EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
        EXPECT_EQ(s->audio.played().back().clip, "frase");
        // It leaves before the reset, so that the next round's touch counts as a new contact.
        touch(d.object(), false);
        // tiempoRestaurar is 2; the extra 0.05 s keeps the check clear of the frame on which the
        // reset falls.
        runUntil(w, w.engine.clock().time + 2.05);
        EXPECT_FLOAT_EQ(bar->fillAmount(), 0.25f) << "back to low health";
        EXPECT_FALSE(bag->active());
        EXPECT_FALSE(thanks500->active());
        EXPECT_FALSE(thanks->active());
    }
}

TEST_F(Dumak, PracticeFillsTheBarButNeverTouchesThePoints) {
    dumakPractice& d = character<dumakPractice>();
    setPoints(1200);
    touch(d.object());
    EXPECT_EQ(s->record->puntuacionJugador, 1200);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
    EXPECT_TRUE(bag->active());
    // SetUp() leaves both signs active and this character hides neither, whereas the paying one
    // had hidden them by the end of its first frame.
    EXPECT_TRUE(thanks500->active() && thanks->active()) << "the signs are not its business";
}

// Two bounds split the points into three bands, and each bound belongs to the lower one: up to
// 4500 beginner, 4501 to 9000 medium, from 9001 expert.
TEST(Fustino, PointsSignAtItsEdgesAndTheFirstTimerHidesAll) {
    World w;
    SceneObject& o = w.object("fustino");
    auto& m = o.add<miFustinoManager>();
    SceneObject* signs[3];
    const char* names[3] = {"beginner", "medium", "expert"};
    for (int i = 0; i < 3; ++i) signs[i] = &w.object(names[i]);
    m.fustinoBeginner = signs[0]->handle();
    m.fustinoMedium = signs[1]->handle();
    m.fustinoExpert = signs[2]->handle();
    m.DatosJugador = w.engine.dataAssets().get<Brisko>();
    m.tiempoOcultar = 2;
    w.frames(1);
    // One digit per sign in the order beginner, medium, expert, so "010" means that only the
    // medium one is visible.
    const auto shown = [&] {
        std::string r;
        for (SceneObject* sgn : signs) r += sgn->active() ? '1' : '0';
        return r;
    };
    // The four calls come with no frame between them, so each must also switch off the sign that
    // the call before it showed.
    for (const auto& [p, want] : {std::pair{4500, "100"}, std::pair{4501, "010"},
                                  std::pair{9000, "010"}, std::pair{9001, "001"}}) {
        m.DatosJugador->puntuacionJugador = p;
        m.MostrarFustino();
        EXPECT_EQ(shown(), want) << p;
    }
    runUntil(w, w.engine.clock().time + 2.05);
    EXPECT_EQ(shown(), "000");

    // The first call's timer ends at t0 + 2. The second call, at t0 + 1, shows the medium sign and
    // would by itself keep it until t0 + 3, yet at t0 + 2.05 nothing is visible: a new call does
    // not cancel or extend an earlier timer.
    m.DatosJugador->puntuacionJugador = 3000;
    m.MostrarFustino();
    const double t0 = w.engine.clock().time;
    runUntil(w, t0 + 1);
    m.DatosJugador->puntuacionJugador = 5000;
    m.MostrarFustino();
    EXPECT_EQ(shown(), "010");
    runUntil(w, t0 + 2.05);
    EXPECT_EQ(shown(), "000") << "the first call's timer hides the later sign";
}

// The signs change every 3 s, whether or not the player is still in the zone. Leaving hides the
// visible sign but does not stop the sequence, so the next step shows a sign again.
TEST(Fustino, RotationLeavingHidesOnlyUntilTheNextStep) {
    World w;
    SceneObject& player = w.object("Player");
    player.setTag("Player");
    // Without gravity the player stays put, and contact depends only on where the test puts the
    // zone.
    player.add<Body>().setGravityScale(0);
    player.add<BoxCollider>();
    SceneObject& zone = w.object("zona");
    zone.transform().setPosition(kFar);
    zone.add<BoxCollider>().setSensor(true);
    auto& f = zone.add<elFustinoScript>();
    SceneObject* signs[3] = {&w.object("uno"), &w.object("dos"), &w.object("tres")};
    f.fustinoUno = signs[0]->handle();
    f.fustinoDos = signs[1]->handle();
    f.fustinoTres = signs[2]->handle();
    const auto shown = [&] {
        std::string r;
        for (SceneObject* sgn : signs) r += sgn->active() ? '1' : '0';
        return r;
    };
    w.frames(1);
    EXPECT_EQ(shown(), "000");
    zone.transform().setPosition({0, 0, 0});
    w.frames(2);
    // Taken up to two frames after the rotation began, so its steps fall slightly before t0 + 3,
    // t0 + 6 and so on; the checks 0.1 s after those times are past them.
    const double t0 = w.engine.clock().time;
    EXPECT_EQ(shown(), "100");
    runUntil(w, t0 + 3.1);
    EXPECT_EQ(shown(), "010");
    zone.transform().setPosition(kFar);
    w.frames(2);
    EXPECT_EQ(shown(), "000") << "leaving hides all";
    runUntil(w, t0 + 6.1);
    EXPECT_EQ(shown(), "001") << "the rotation goes on at its next step";
    // 36 s are twelve steps of 3 s, four full rounds of three signs, which brings the rotation
    // back to the first one. It stays visible although the player left long ago.
    runUntil(w, t0 + 36.1);
    EXPECT_EQ(shown(), "100") << "it ends on Uno";
    EXPECT_EQ(f.runningSequences("CartelesElFustino"), 0);
}

/// A milestone manager in a scene "juego"; "04escenaFinal" is the next scene of the list.
struct Milestones : ::testing::Test {
    World w;
    // Filled by the scene builder in SetUp(), not by the fixture itself. These pointers belong to
    // the objects of "juego", so once the final scene is due the tests read only the scene name.
    miFustinoManagerDos* m = nullptr;
    SceneObject* signs[8] = {};

    void SetUp() override {
        // The order of this list matters: the manager's last milestone leads to the entry after
        // "juego". That entry's builder is empty because only its name is checked.
        w.engine.setBuildList({{"juego",
                                [this](Engine& e) {
                                    SceneObject& o = e.createObject("fustinoDos");
                                    m = &o.add<miFustinoManagerDos>();
                                    // One second a sign, which makes milestone n fill roughly the
                                    // second from n - 1 to n when all are reached at the start.
                                    m->tiempoOcultar = 1;
                                    m->DatosJugador = e.dataAssets().get<Brisko>();
                                    for (int n = 1; n <= 8; ++n) {
                                        signs[n - 1] = &e.createObject("flipa" + std::to_string(n));
                                        // Each sign is woken before the manager, which is loaded
                                        // only after its eight handles are set.
                                        e.loadTree(*signs[n - 1]);
                                    }
                                    m->fustinoFlipa1 = signs[0]->handle();
                                    m->fustinoFlipa2 = signs[1]->handle();
                                    m->fustinoFlipa3 = signs[2]->handle();
                                    m->fustinoFlipa4 = signs[3]->handle();
                                    m->fustinoFlipa5 = signs[4]->handle();
                                    m->fustinoFlipa6 = signs[5]->handle();
                                    m->fustinoFlipa7 = signs[6]->handle();
                                    m->fustinoFlipa8 = signs[7]->handle();
                                    e.loadTree(o);
                                }},
                               {"04escenaFinal", [](Engine&) {}}});
        // A failed load ends the test here; otherwise the body would use a null `m` and null
        // signs.
        ASSERT_TRUE(w.engine.loadSceneNow("juego"));
    }
    [[nodiscard]] std::string shown() const {
        std::string r;
        for (SceneObject* sgn : signs) r += sgn->active() ? '1' : '0';
        return r;
    }
};

// All eight thresholds are passed from the first frame on, yet the signs queue up instead of
// showing together.
TEST_F(Milestones, TwentyThousandPointsShowTheEightOneAtATimeThenTheFinalScene) {
    w.engine.dataAssets().get<Brisko>()->puntuacionJugador = 20000;
    w.frames(1);
    EXPECT_EQ(shown(), "10000000");
    const char* want[8] = {"10000000", "01000000", "00100000", "00010000",
                           "00001000", "00000100", "00000010", "00000001"};
    for (int n = 0; n < 8; ++n) {
        // Sampling in the middle of each second leaves room for the one-frame lag that every
        // milestone adds to the next.
        runUntil(w, n + 0.5);
        EXPECT_EQ(shown(), want[n]) << "at " << n + 0.5 << " s";
    }
    // Each milestone starts the frame after the previous one ended.
    runUntil(w, 8.0);
    EXPECT_EQ(w.engine.sceneName(), "juego");
    // Eight signs of 1 s end at 8 s plus those added frames, so the scene must change after 8.0
    // but by 8.3.
    runUntil(w, 8.3);
    EXPECT_EQ(w.engine.sceneName(), "04escenaFinal");
}

TEST_F(Milestones, EachThresholdIsInclusiveAndTheSwitchesKeepTheOrder) {
    // This is the record the manager was given in SetUp(), so writing to it changes what the
    // manager reads on its next frame.
    Brisko& r = *w.engine.dataAssets().get<Brisko>();
    r.puntuacionJugador = 1999;
    runUntil(w, 0.5);
    EXPECT_EQ(shown(), "00000000");
    // 5999 reaches the first two milestones together. Set at 0.5 s, it shows the first sign until
    // about 1.5 s and the second until about 2.5 s, which is why the checks sit at 1, 2.4 and 2.6
    // s.
    r.puntuacionJugador = 5999;
    runUntil(w, 1);
    EXPECT_EQ(shown(), "10000000");
    runUntil(w, 2.4);
    EXPECT_EQ(shown(), "01000000") << "two reached, one after another";
    runUntil(w, 2.6);
    EXPECT_EQ(shown(), "00000000");
    // The switch for milestone 3 is already on once the second sign is over; only the points are
    // lacking, so reaching 6000 shows the third sign within one frame.
    EXPECT_TRUE(m->interruptorFustino3);
    runUntil(w, 4);
    EXPECT_EQ(shown(), "00000000") << "5,999 does not reach milestone 3";
    r.puntuacionJugador = 6000;
    w.frames(1);
    EXPECT_EQ(shown(), "00100000");
}

}  // namespace
}  // namespace mx::test
