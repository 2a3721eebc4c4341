// The stick boss (hits, deaths for good, the double death out of the arena, facing, the creation
// zone), the two bosses' hit areas, and the trench with its rebuilder and spawner.
#include <gtest/gtest.h>

#include <memory>

#include "bosses/miInstanciadorKortel.h"
#include "bosses/spawneadorTrinchera.h"
#include "core/protocols/Damage.h"
#include "magic/ForceShieldSupport.h"
#include "tests/bosses/BossScene.h"

namespace mx::test {
namespace {

// Unlike the shooters' fixture this one leaves the clock at the start, when the player's colliders
// are still off. Tests that need a contact with the player first run to 3.5 s themselves.
struct Bosses : ::testing::Test {
    World w;
    std::unique_ptr<PlayerScene> s;
    void SetUp() override {
        buildPlayerScene(w.engine);
        s = std::make_unique<PlayerScene>(w.engine);
    }
    [[nodiscard]] double now() const { return w.engine.clock().time; }
    [[nodiscard]] int points() const { return s->record->puntuacionJugador; }
};

// Four strikes of 25 empty the 100 health, each paying 5 points, and the last adds 10 for the
// death.
TEST_F(Bosses, StickBossFourForceShieldStrikesOf25FillTheBarPay30AndEndIt) {
    kortelComportamiento& k = makeKortel(w.engine, {20, 10, 0});
    k.porcentajeSoltar = 0;
    w.frames(1);
    // The behaviour goes before its object does, so the checks after the last strike go through
    // this handle; `k` would dangle once the frame ends.
    const Handle<SceneObject> obj = k.object().handle();
    Image& bar = *k.barraSalud;
    const int before = points();
    double t0 = 0;
    for (float fill : {0.75f, 0.5f, 0.25f, 0.0f}) {
        EXPECT_EQ(obj->get<Animator>()->count("muerto"), 0);
        // Overwritten on each pass, so after the loop it holds the time of the fatal strike, from
        // which the 1.15 s until the object goes are measured.
        t0 = now();
        forceShieldStrike(*obj->get<BoxCollider>(), 0, 25);
        EXPECT_FLOAT_EQ(bar.fillAmount(), fill);
    }
    EXPECT_EQ(obj->get<Animator>()->count("muerto"), 1);
    EXPECT_EQ(points() - before, 4 * 5 + 10);
    EXPECT_EQ(obj->get<BoxCollider>(), nullptr) << "the collider goes at once";
    EXPECT_NEAR(obj->get<Body>()->velocity().y, 15, 1e-3) << "impulse (0, 15) on mass 1";
    w.frames(1);
    EXPECT_EQ(obj->get<kortelComportamiento>(), nullptr) << "gone at the end of the frame";
    runUntil(w, t0 + 1.13);
    EXPECT_FALSE(obj.empty());
    runUntil(w, t0 + 1.17);
    EXPECT_TRUE(obj.empty()) << "and for good";
}

// x = 85 and y = 110 each break a bound, and each of the two checks runs a whole death: 2 * 10
// points and two coins. No 5 is paid, since nothing hit the boss. The behaviour is removed after
// that frame, so unlike the shooting boss it cannot die again in the next.
TEST_F(Bosses, StickBossOutOfBothBoundsDiesTwiceInOneFrame) {
    kortelComportamiento& k = makeKortel(w.engine, {85, 110, 0});
    k.porcentajeSoltar = 1;
    k.porcentajeMoneda = 1;
    const int before = points();
    w.frames(1);
    EXPECT_EQ(points() - before, 20);
    EXPECT_EQ(copiesOf(w.engine, "moneda"), 2) << "two pickup rolls";
    w.frames(3);
    EXPECT_EQ(points() - before, 20) << "no behaviour left to die again";
}

// The steps build on each other: 1.5 and -1.5 keep the 180 set by 5, and 1.9 keeps the 0 set by
// -2.5.
TEST_F(Bosses, StickBossTurnsOnlyBeyondTwoUnitsAndKeepsItsBarUnturned) {
    kortelComportamiento& k = makeKortel(w.engine, {0, 10, 0});
    Transform& t = k.transform();
    Transform& canvas = k.canvasKortel->transform();
    struct Step {
        float playerX;
        float yaw;
    };
    // The player's x against the boss at 0: beyond 2 units the boss turns, within it keeps.
    for (const Step st : {Step{5, 180}, Step{1.5f, 180}, Step{-1.5f, 180}, Step{-2.5f, 0},
                          Step{1.9f, 0}, Step{2.1f, 180}}) {
        SCOPED_TRACE(st.playerX);
        s->player.transform().setPosition({st.playerX, 0, 0});
        w.frames(1);
        EXPECT_NEAR(t.eulerAngles().y, st.yaw, 1e-3);
        // The canvas is a child of the boss and would take over its yaw of 180, mirroring the bar,
        // if it were not turned back.
        EXPECT_NEAR(glm::length(canvas.eulerAngles()), 0, 1e-3);
    }
}

TEST_F(Bosses, HitAreasStrikeThePlayerOnEveryNewContact) {
    runUntil(w, 3.5);              // the player's hit area is on
    s->control.setEnabled(false);  // it sets the player's speed every step
    Gumbar g = makeGumbar(w.engine, {30, 10, 0});
    g.wake(w.engine);
    kortelComportamiento& k = makeKortel(w.engine, {-30, 10, 0});
    w.frames(1);
    SceneObject& gumbarArea = g.object().transform().find("gumbarDania")->object();
    SceneObject& kortelArea = k.object().transform().find("kortelDania")->object();
    int expected = 100;
    // Two rounds over both areas show that a second contact hurts like the first. The health goes
    // from 100 to 85, 65, 50 and 30, as the shooting boss takes 15 and the stick boss 20.
    for (int i = 0; i < 2; ++i)
        for (SceneObject* area : {&gumbarArea, &kortelArea}) {
            const bool isKortel = area == &kortelArea;
            SCOPED_TRACE(isKortel ? "kortelDania" : "gumbarDania");
            area->transform().setPosition(s->player.transform().position());
            w.frames(2);
            expected -= isKortel ? 20 : 15;
            EXPECT_EQ(s->estado.salud, expected);
            EXPECT_GT(s->body.velocity().y, 0) << "pushed up";
            // The speed is cleared so that the next upward push shows by itself, and player and
            // area are parted for two frames so that the next touch counts as a new contact.
            s->body.setVelocity({0, 0});
            s->player.transform().setPosition(kSpawn);
            area->transform().setLocalPosition({0, 0, 0});
            w.frames(2);
        }
    // One strike in each round: the hit area passes it on to the boss's Animator, while the sound
    // plays on the area's own AudioSource.
    EXPECT_EQ(k.object().get<Animator>()->count("ataque"), 2) << "the boss plays each strike";
    EXPECT_EQ(kortelArea.get<AudioSource>()->played().size(), 2u);
}

// Moving the zone onto the player and away again makes one entry per pass. The two frames at kFar
// end the contact; without them the next pass would continue the old one and make no boss.
TEST_F(Bosses, CreationZoneMakesOneStickBossPerEntry) {
    runUntil(w, 3.5);  // the player's collider is on
    SceneObject& kortelTemplate = w.engine.createTemplate("kortel");
    kortelTemplate.setTag("enemigoDos");
    SceneObject& zone = w.object("zonaKortel");
    zone.transform().setPosition(kFar);
    zone.add<BoxCollider>().setSensor(true);
    auto& z = zone.add<miInstanciadorKortel>();
    z.prefabKortel = templ(w.engine, "kortel");
    z.misCoordenadas = {7, 3, 0};
    w.engine.loadTree(zone);
    for (int i = 1; i <= 3; ++i) {
        zone.transform().setPosition(s->player.transform().position());
        w.frames(2);
        zone.transform().setPosition(kFar);
        w.frames(2);
        EXPECT_EQ(copiesOf(w.engine, "kortel"), i);
    }
    for (SceneObject* o : w.engine.roots())
        if (o->name() == "kortel") {
            EXPECT_EQ(o->transform().position(), Vec3(7, 3, 0));
        }
}

TEST_F(Bosses, TrenchBreaksAtZeroTakesOneMoreHitThereAndComesBackWith100) {
    miTrinchera& t = makeTrench(w.engine, {20, 0, 0});
    // Set after the trench was woken and still in time, because the health is filled in the first
    // frame: two hits of 150 then bring 300 to exactly 0.
    t.saludStart = 300;
    t.porcentajeSoltar = 1;
    t.porcentajeMoneda = 1;
    w.frames(1);
    Animator& anim = *t.object().get<Animator>();
    AudioSource& audio = *t.object().get<AudioSource>();
    ASSERT_TRUE(dealDamage(t.object(), 150)) << "the damage protocol reaches it by its tag";
    dealDamage(t.object(), 150);
    EXPECT_EQ(t.salud, 0);
    EXPECT_EQ(anim.count("muerte"), 1);
    EXPECT_EQ(copiesOf(w.engine, "moneda"), 1);
    // Time of the first break. The second comes three frames later, and the waits below show that
    // neither the hiding at 0.5 s nor the return is delayed by it.
    const double t0 = now();
    w.frames(3);
    dealDamage(t.object(), 50);  // at exactly 0: taken, and a second break
    EXPECT_EQ(t.salud, -50);
    EXPECT_EQ(anim.count("muerte"), 2);
    EXPECT_EQ(copiesOf(w.engine, "moneda"), 2);
    dealDamage(t.object(), 50);  // below 0: only the trigger
    EXPECT_EQ(t.salud, -50);
    EXPECT_EQ(anim.count("damage"), 4);
    EXPECT_EQ(audio.played().size(), 3u);

    runUntil(w, t0 + 0.52);
    EXPECT_FALSE(t.object().active());
    activarTrinchera& r = *t.activarTrincheraGameObject->get<activarTrinchera>();
    // The second break must not start another wait in the rebuilder, or the trench would be
    // restored a second time after it is back.
    EXPECT_EQ(r.runningSequences("ActivarLaTrinchera"), 1) << "one request for two breaks";
    runUntil(w, t0 + 0.5 + 2.95);
    EXPECT_FALSE(t.object().active());
    // 0.5 s until the trench is hidden and the rebuilder's tiempoActivar of 3 s put the return at
    // about t0 + 3.5 s.
    runUntil(w, t0 + 0.5 + 3.05);
    EXPECT_TRUE(t.object().active());
    EXPECT_EQ(t.salud, 100) << "100, not its saludStart of 300";
    dealDamage(t.object(), 50);
    EXPECT_EQ(t.salud, 50);
}

// With porcentajeMoneda at 0 a drop is health and not a coin, so counting "salud" copies shows
// whether porcentajeSoltar let anything fall. One hit of 100 breaks the trench at once.
TEST_F(Bosses, TrenchDropsFollowTheirChances) {
    for (float soltar : {0.0f, 1.0f}) {
        SCOPED_TRACE(soltar);
        miTrinchera& t = makeTrench(w.engine, {20, 0, 0});
        t.porcentajeSoltar = soltar;
        t.porcentajeMoneda = 0;
        w.frames(1);
        // The first pass leaves its trench in the scene, so the drops are counted as a difference.
        const int before = copiesOf(w.engine, "salud");
        t.RecibeDamage(100);
        EXPECT_EQ(copiesOf(w.engine, "salud") - before, soltar > 0 ? 1 : 0);
    }
}

TEST_F(Bosses, TrenchSpawnerMakesOneTrench5sAfterItsFirstFrame) {
    SceneObject& trenchTemplate = w.engine.createTemplate("trincheraNueva");
    trenchTemplate.setTag("trinchera");
    SceneObject& o = w.object("spawneador");
    o.transform().setPosition({4, -2, 0});
    o.add<spawneadorTrinchera>().trincheraPrefab = templ(w.engine, "trincheraNueva");
    w.engine.loadTree(o);
    // The 5 s run from the spawner's first frame, so that frame is played before the time is
    // taken.
    w.frames(1);
    const double t0 = now();
    runUntil(w, t0 + 4.95);
    EXPECT_EQ(copiesOf(w.engine, "trincheraNueva"), 0);
    runUntil(w, t0 + 5.05);
    EXPECT_EQ(copiesOf(w.engine, "trincheraNueva"), 1);
    // 12 s leave room for a second period of 5 s, in which a repeating spawner would have made
    // another trench. The single one stands where the spawner is.
    runUntil(w, t0 + 12);
    ASSERT_EQ(copiesOf(w.engine, "trincheraNueva"), 1);
    EXPECT_EQ(w.engine.find("trincheraNueva")->transform().position(), Vec3(4, -2, 0));
}

}  // namespace
}  // namespace mx::test
