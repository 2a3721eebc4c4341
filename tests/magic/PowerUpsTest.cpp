// Force shields and their pickups, the start-of-scene shield, and the item platform with its
// boom.
#include <gtest/gtest.h>

#include <memory>

#include "core/physics/CircleCollider.h"
#include "magic/PickupSupport.h"
#include "magic/escudoFuerza.h"
#include "magic/escudoFuerzaInicial.h"
#include "magic/gestorPlataformaBoom.h"
#include "magic/itemEscudoFuerza.h"
#include "magic/plataforma.h"
#include "tests/enemies/VirusScene.h"
#include "world/fundidoDos.h"

namespace mx::test {
namespace {

// Sets shields, pickups, an item platform and a boom trigger around a shared player scene, and
// makes contacts happen by moving their sensors onto the player. The factories park objects at
// different offsets from kFar, so nothing touches until a test moves something. Results are read
// from state the player scene shares with the components: the score record, health, the HUD and
// the played sounds. Platform extends the fixture with the platform and the objects it switches.
struct PowerUps : ::testing::Test {
    World w;
    std::unique_ptr<PlayerScene> s;

    void SetUp() override {
        buildPlayerScene(w.engine);
        s = std::make_unique<PlayerScene>(w.engine);
        // The pickup and the boom both fetch this clip by name, so it has to be registered before
        // either is built.
        w.engine.assets().addClip({"powerUp", 0.3f});
        runUntil(w, 3.5);
    }
    [[nodiscard]] double now() const { return w.engine.clock().time; }
    [[nodiscard]] int points() const { return s->record->puntuacionJugador; }

    /// A shield object named `name` with its circle and sprite, far away.
    template <class T = escudoFuerza>
    T& shield(const char* name = "escudoFuerza") {
        SceneObject& o = w.engine.createObject(name);
        // Shields wait 10 below kFar, pickups 10 above, the platform 20 above and the boom 30
        // above, which keeps parked sensors off each other.
        o.transform().setPosition(kFar + Vec3{0, -10, 0});
        o.add<CircleCollider>().setSensor(true);
        o.add<SpriteRenderer>();
        T& e = o.add<T>();
        e.damage = 30;
        e.fuerzaEmpuje = 5;
        w.engine.loadTree(o);
        return e;
    }
    itemEscudoFuerza& pickup() {
        SceneObject& o = w.engine.createObject("itemEscudoFuerza");
        o.transform().setPosition(kFar + Vec3{0, 10, 0});
        o.add<CircleCollider>().setSensor(true);
        auto& it = o.add<itemEscudoFuerza>();
        // The shield is due off at 2 s and the pickup back at 4 s, far enough apart to check each
        // alone. The early-return test reverses the order with 3 and 1.
        it.tiempoReactivarItem = 4;
        it.tiempoDesactivacionEscudo = 2;
        it.sonidoPowerUp = w.engine.assets().clip("powerUp");
        it.DatosJugador = s->record;
        w.engine.loadTree(o);
        return it;
    }
    void put(SceneObject& o, const Vec3& at) {
        o.transform().setPosition(at);
        // The frames let physics find the new overlap and its handlers run before the caller
        // checks anything.
        w.frames(2);
    }
    static bool on(SceneObject& o) {
        // Both parts must be on. A false answer says that at least one is off, not which.
        return o.get<CircleCollider>()->enabled() && o.get<SpriteRenderer>()->enabled();
    }
};

TEST_F(PowerUps, PickupSwitchesTheShieldOnPaysFiftyAndFillsHealthToExactly100) {
    escudoFuerza& e = shield();
    itemEscudoFuerza& it = pickup();
    w.frames(1);
    EXPECT_FALSE(on(e.object())) << "off from the first frame";
    EXPECT_TRUE(e.object().active()) << "but findable by name";
    s->estado.salud = 40;
    const int p0 = points();
    put(it.object(), s->player.transform().position());
    const double t0 = now();
    EXPECT_TRUE(on(e.object()));
    EXPECT_EQ(points() - p0, 50);
    EXPECT_EQ(s->estado.salud, 100);
    EXPECT_FLOAT_EQ(s->salud.fillAmount(), 1);
    EXPECT_EQ(s->audio.played().back().clip, "powerUp");
    EXPECT_FALSE(it.object().active());
    // The pickup is moved while inactive. Left on the player, it would be taken again on coming
    // back at 4 s and be found inactive below.
    it.object().transform().setPosition(kFar);
    runUntil(w, t0 + 2.1);
    EXPECT_FALSE(on(e.object()));
    runUntil(w, t0 + 4.1);
    EXPECT_TRUE(it.object().active()) << "back for the next pickup";
}

TEST_F(PowerUps, FullHealthIsNotRedrawnAndNoShieldMeansNoPickup) {
    itemEscudoFuerza& it = pickup();
    w.frames(1);
    const int p0 = points();
    put(it.object(), s->player.transform().position());
    EXPECT_EQ(points(), p0) << "no active shield object: nothing happens";
    EXPECT_TRUE(it.object().active());
    EXPECT_TRUE(s->audio.played().empty());

    // The pickup was not used up, so it has to leave the player first; the next put() is then a
    // new entry, this time with a shield to find.
    put(it.object(), kFar);
    shield();
    w.frames(1);
    s->salud.setFillAmount(0.5f);  // a stale bar shows whether the pickup redrew it
    put(it.object(), s->player.transform().position());
    EXPECT_EQ(points() - p0, 50);
    EXPECT_EQ(s->estado.salud, 100);
    EXPECT_FLOAT_EQ(s->salud.fillAmount(), 0.5f) << "full health is not redrawn";
}

TEST_F(PowerUps, AnEarlyReturnLetsASecondPickupWhoseShieldTheFirstTimerEnds) {
    escudoFuerza& e = shield();
    itemEscudoFuerza& it = pickup();
    // The pickup is back at 1 s and taken a second time, so that second timer would end the shield
    // at about 4 s. The first one, due at 3 s, still fires and switches it off.
    it.tiempoReactivarItem = 1;
    it.tiempoDesactivacionEscudo = 3;
    w.frames(1);
    put(it.object(), s->player.transform().position());
    const double t0 = now();
    // Read after the first pickup has paid, so the 50 below is the second one's alone.
    const int p1 = points();
    runUntil(w, t0 + 1.1);
    EXPECT_EQ(points() - p1, 50) << "still on the player, it is taken again as it comes back";
    EXPECT_FALSE(it.object().active());
    // Moved off before the second return at about 2 s, or a third pickup would follow.
    it.object().transform().setPosition(kFar);
    runUntil(w, t0 + 3.05);
    EXPECT_FALSE(on(e.object())) << "the first pickup's timer ends the shield early";
}

TEST_F(PowerUps, ShieldKillsANormalVirusAndStopsAMutatedOneWithoutDamage) {
    escudoFuerza& e = shield();
    itemEscudoFuerza& it = pickup();
    bromwelComportamiento& normal = makeNormalVirus(w.engine, kFar + Vec3{5, 0, 0});
    virusMutadoComportamiento& mutado = makeMutatedVirus(w.engine, kFar + Vec3{-5, 0, 0});
    w.frames(1);
    put(it.object(), s->player.transform().position());
    // The pickup's timer gives the shield 2 s, and the four frames below must fit within them.
    ASSERT_TRUE(on(e.object()));
    // Away from the player and from both parked viruses, so each virus moved here meets the shield
    // and nothing else.
    e.object().transform().setPosition({-30, 0, 0});
    const Handle<SceneObject> nv = normal.object().handle();
    CapsuleCollider& area = *nv->transform().find("bromwelDania")->object().get<CapsuleCollider>();
    Body& mb = *mutado.object().get<Body>();
    const float salud0 = mutado.salud;
    const int p0 = points();
    // Sideways speed gives the shield something to stop, and with no vertical speed at the start a
    // positive y can only come from its push.
    mb.setVelocity({3, 0});
    mutado.object().transform().setPosition({-30, 0, 0});
    w.frames(2);
    EXPECT_FLOAT_EQ(mutado.salud, salud0) << "a mutated virus takes no damage from the shield";
    EXPECT_EQ(points(), p0);
    EXPECT_NEAR(mb.velocity().x, 0, 1e-4) << "stopped";
    EXPECT_GT(mb.velocity().y, 0) << "and pushed up";

    nv->transform().setPosition({-30, 0, 0});
    w.frames(2);
    EXPECT_FALSE(area.enabled()) << "the hit area goes at once";
    EXPECT_EQ(points() - p0, 500) << "the normal virus dies";
}

TEST_F(PowerUps, StartOfSceneShieldIsOnFromTwoAndAHalfToSevenAndAHalfSeconds) {
    escudoFuerzaInicial& e = shield<escudoFuerzaInicial>("escudoInicial");
    w.frames(1);
    const double t0 = now();
    EXPECT_TRUE(on(e.object())) << "as the scene set it until the first wait is over";
    // The scene already has the shield on, so its switching on would not be seen. Turning the
    // collider off by hand makes the change at 2.5 s visible.
    e.object().get<CircleCollider>()->setEnabled(false);
    runUntil(w, t0 + 2.45);
    EXPECT_FALSE(e.object().get<CircleCollider>()->enabled());
    runUntil(w, t0 + 2.55);
    EXPECT_TRUE(on(e.object()));
    // On at 2.5 s and off 5 s later, each checked 0.05 s before and after.
    runUntil(w, t0 + 7.45);
    EXPECT_TRUE(on(e.object()));
    runUntil(w, t0 + 7.55);
    EXPECT_FALSE(on(e.object()));
}

// Its SetUp runs the base one first, since the platform needs the engine and the player's record.
// The last frame there lets the platform start, after which the tests expect the item shown and
// the destroyers hidden.
struct Platform : PowerUps {
    plataforma* p = nullptr;
    SceneObject* item = nullptr;
    SceneObject* d1 = nullptr;
    SceneObject* d2 = nullptr;

    void SetUp() override {
        PowerUps::SetUp();
        SceneObject& o = w.engine.createObject("plataforma");
        o.transform().setPosition(kFar + Vec3{0, 20, 0});
        o.add<BoxCollider>().setSensor(true);
        p = &o.add<plataforma>();
        // The image is a child and travels with the platform, and it is loaded as part of the
        // platform's tree. The destroyers are separate objects that stay at (60, 60), clear of the
        // player.
        item = &w.engine.createObject("imagenItem", &o);
        d1 = &w.engine.createObject("destructorEnemigo");
        d2 = &w.engine.createObject("destructorEnemigoDos");
        for (SceneObject* x : {item, d1, d2}) x->add<CapsuleCollider>().setSensor(true);
        d1->transform().setPosition({60, 60, 0});
        d2->transform().setPosition({60, 60, 0});
        p->imagenItem = item->handle();
        p->destructorEnemigo = d1->handle();
        p->destructorEnemigoDos = d2->handle();
        p->tiempoReactivar = 5;
        p->DatosJugador = s->record;
        for (SceneObject* x : {&o, d1, d2}) w.engine.loadTree(*x);
        w.frames(1);
    }
};

TEST_F(Platform, StandingOnItPaysOncePerCycleAndTheItemComesBack) {
    EXPECT_TRUE(p->itemActivo);
    EXPECT_TRUE(item->active());
    EXPECT_FALSE(d1->active());
    EXPECT_FALSE(d2->active());
    const int p0 = points();
    // The platform stays under the player for the whole test, so the second payment needs no new
    // entry: 250 until 4.9 s, then 500 by 5.2 s, after the item returns at 5 s.
    p->object().transform().setPosition(s->player.transform().position());
    const double t0 = now();
    runUntil(w, t0 + 2);
    EXPECT_EQ(points() - p0, 250) << "once, however many steps the player stands there";
    EXPECT_FALSE(item->active());
    EXPECT_FALSE(d1->active()) << "hidden again on every step the player stays";
    runUntil(w, t0 + 4.9);
    EXPECT_EQ(points() - p0, 250);
    runUntil(w, t0 + 5.2);
    EXPECT_EQ(points() - p0, 500) << "the item is back: the next cycle pays again";
}

TEST_F(Platform, ItsPointsKeepTheCounterTheRecordAndTheHudTogether) {
    p->object().transform().setPosition(s->player.transform().position());
    w.frames(2);
    // Without this, the equalities below could hold simply because nothing had been paid.
    ASSERT_FALSE(p->itemActivo);
    EXPECT_EQ(s->estado.puntos, points()) << "the counter does not lag behind the record";
    EXPECT_EQ(s->puntos.text, std::to_string(points()));
    // An award by another route: a counter that had missed the platform's points would now differ
    // from the record or the HUD.
    awardPickupPoints(s->record.get(), 10);  // the next award, a coin's say
    EXPECT_EQ(s->estado.puntos, points());
    EXPECT_EQ(s->puntos.text, std::to_string(points())) << "the HUD shows the whole score";
}

TEST_F(Platform, LeavingAtOnceShowsTheDestroyersUntilThreeSeconds) {
    p->object().transform().setPosition(s->player.transform().position());
    w.frames(2);
    ASSERT_FALSE(p->itemActivo);
    p->object().transform().setPosition(kFar);
    const double t0 = now();
    runUntil(w, t0 + 0.1);
    EXPECT_FALSE(item->active());
    EXPECT_FALSE(item->get<CapsuleCollider>()->enabled());
    EXPECT_TRUE(d1->active() && d2->active());
    EXPECT_TRUE(d1->get<CapsuleCollider>()->enabled());
    // The item is not due back until 5 s after it was taken, so the destroyers are seen to go on a
    // timer of their own.
    runUntil(w, t0 + 3.05);
    EXPECT_FALSE(d1->active() || d2->active());
    EXPECT_FALSE(d1->get<CapsuleCollider>()->enabled());
}

TEST_F(PowerUps, BoomFlashesSoundsAndShowsTheSignOnEveryEntry) {
    SceneObject& fade = w.engine.createObject("fundidoDos");
    fade.add<Image>();
    fundidoDos& flash = fade.add<fundidoDos>();
    SceneObject& sign = w.engine.createObject("fustinoFlipaBoom");
    sign.setActive(false);
    SceneObject& o = w.engine.createObject("boom");
    o.transform().setPosition(kFar + Vec3{0, 30, 0});
    o.add<BoxCollider>().setSensor(true);
    auto& b = o.add<gestorPlataformaBoom>();
    b.sonidoDestructorEnemigos = w.engine.assets().clip("powerUp");
    b.fustinoFlipaBoom = sign.handle();
    b.tiempoEsconderFustino = 1;
    for (SceneObject* x : {&fade, &sign, &o}) w.engine.loadTree(*x);
    w.frames(1);
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        // Cleared on each pass, so that the request checked below comes from this entry and not
        // the one before.
        flash.hacerFundidoDos = false;
        const size_t sounds = s->audio.played().size();
        put(o, s->player.transform().position());
        EXPECT_TRUE(sign.active());
        EXPECT_EQ(s->audio.played().size(), sounds + 1);
        // Within the two frames of put() the flash may have taken the request already, so either
        // the flag or a running fade counts.
        EXPECT_TRUE(flash.hacerFundidoDos || flash.tFundidoDos > 0) << "the flash was asked for";
        put(o, kFar);
        // Longer than the 1 s the sign stays up, so the second entry starts with it hidden.
        runUntil(w, now() + 1.1);
        EXPECT_FALSE(sign.active());
    }
}

}  // namespace
}  // namespace mx::test
