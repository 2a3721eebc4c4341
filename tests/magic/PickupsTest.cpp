// The pickups: health capped at 100, coin, beer with the blinking reminder and the magic button,
// the clock that comes back, the drift, the up-and-down motion and the balloon zone.
#include <gtest/gtest.h>

#include <memory>

#include "core/physics/CircleCollider.h"
#include "magic/coroutinaTexto.h"
#include "magic/itemReloj.h"
#include "magic/itemSubeBaja.h"
#include "magic/items.h"
#include "magic/script_ColliderItemGlobos.h"
#include "tests/player/PlayerScene.h"

namespace mx::test {
namespace {

// Checks what each pickup gives by moving it onto a player who stands still, then reading health,
// points, sounds and the object's own state. The fixture builds the player scene, registers the
// sound clips and sets up the beer reminder under the HUD canvas. The pickup helper makes an item
// far away, and touch brings it, or another sensor object, to the player and steps the world.
// Points are compared with a count taken just before, since they all go to the one shared player
// record.
struct Pickups : ::testing::Test {
    World w;
    std::unique_ptr<PlayerScene> s;
    Text* aviso = nullptr;
    coroutinaTexto* blink = nullptr;

    void SetUp() override {
        buildPlayerScene(w.engine);
        s = std::make_unique<PlayerScene>(w.engine);
        // The clips have to be registered before the pickup helper looks them up by name.
        for (const char* n : {"moneda", "salud", "cerveza"}) w.engine.assets().addClip({n, 0.3f});
        SceneObject& textoBeer = w.engine.createObject("textoBeer", w.engine.find("CanvasHud"));
        SceneObject& texto = w.engine.createObject("texto", &textoBeer);
        aviso = &texto.add<Text>();
        aviso->text = "YOU NEED ANOTHER BEER";
        blink = &texto.add<coroutinaTexto>();
        // The tree is loaded from the parent once the text and its blinking component are in
        // place, so the child is loaded along with it.
        w.engine.loadTree(textoBeer);
        runUntil(w, 3.5);  // the player's hit area is on from 3 s
    }
    [[nodiscard]] double now() const { return w.engine.clock().time; }
    [[nodiscard]] int points() const { return s->record->puntuacionJugador; }

    /// A pickup far away; `touch` puts it on the player.
    items& pickup(items::tipoItem kind) {
        SceneObject& o = w.engine.createObject("item");
        o.transform().setPosition(kFar);
        o.add<CircleCollider>().setSensor(true);
        auto& it = o.add<items>();
        it.itemActual = kind;
        it.sonidoMoneda = w.engine.assets().clip("moneda");
        it.sonidoSalud = w.engine.assets().clip("salud");
        it.sonidoPowerUp = w.engine.assets().clip("cerveza");
        it.DatosJugador = s->record;
        // Loading comes after the kind, clips and record are set, so that whatever runs on loading
        // finds them filled in.
        w.engine.loadTree(o);
        return it;
    }
    // The item may be destroyed during these frames, so a caller that wants to look at it
    // afterwards should hold a handle and not the reference.
    void touch(SceneObject& o) {
        o.transform().setPosition(s->player.transform().position());
        w.frames(2);
    }
};

TEST_F(Pickups, HealthAddsTwentyCappedAt100AndPays500) {
    // Starting from 90 the sum would be 110 and is cut to 100; starting from 30 it is 50, which
    // shows that the pickup adds and doesn't simply fill.
    for (const auto& [before, after] : {std::pair{90, 100}, std::pair{30, 50}}) {
        SCOPED_TRACE(before);
        s->estado.salud = before;
        const Handle<SceneObject> o = pickup(items::tipoItem::salud).object().handle();
        const int p0 = points();
        touch(*o);
        EXPECT_EQ(s->estado.salud, after);
        EXPECT_EQ(points() - p0, 500);
        EXPECT_FLOAT_EQ(s->salud.fillAmount(), after / 100.0f);
        EXPECT_FLOAT_EQ(s->saludDos.fillAmount(), after / 100.0f);
        EXPECT_EQ(s->audio.played().back().clip, "salud");
        EXPECT_TRUE(s->audio.played().back().oneShot);
        EXPECT_TRUE(o.empty());
    }
}

TEST_F(Pickups, CoinPays1000AndTheLabelShowsTheSum) {
    s->record->puntuacionJugador = 250;
    // The points were written straight into the record, so the label is redrawn to match before
    // the coin adds its 1000 to the 250.
    s->estado.RedibujarMonedas();
    const Handle<SceneObject> o = pickup(items::tipoItem::moneda).object().handle();
    touch(*o);
    EXPECT_EQ(points(), 1250);
    EXPECT_EQ(s->puntos.text, "1250");
    EXPECT_EQ(s->audio.played().back().clip, "moneda");
    EXPECT_TRUE(o.empty());
}

TEST_F(Pickups, BeerHidesTheBlinkingTextAndSwitchesTheMagicButtonOn) {
    // The button is switched off first, so that finding its three parts on at the end can be put
    // down to the beer.
    s->estado.DesactivarBotonMagia();
    blink->ActivarTexto();
    runUntil(w, now() + 0.7);
    // Blinking empties the string and leaves the component enabled, so enabled() tells whether the
    // reminder is on even during a blank phase such as this one at 0.7 s.
    ASSERT_TRUE(aviso->enabled());
    ASSERT_EQ(blink->runningSequences("Parpadeo"), 1);
    items& beer = pickup(items::tipoItem::powerup);
    const int p0 = points();
    touch(beer.object());
    EXPECT_FALSE(aviso->enabled());
    EXPECT_EQ(blink->runningSequences("Parpadeo"), 0);
    EXPECT_EQ(points() - p0, 5000);
    EXPECT_TRUE(s->estado.botonMagia_Image->enabled());
    EXPECT_TRUE(s->estado.botonMagia_Button->enabled());
    EXPECT_TRUE(s->estado.botonMagia_Cerveza->enabled());
    EXPECT_EQ(s->audio.played().back().clip, "cerveza");
}

TEST_F(Pickups, ReminderBlinksOnceASecondInTheDevicesLanguage) {
    EXPECT_FALSE(aviso->enabled()) << "hidden from the start";
    for (const auto& [language, text] : {std::pair{"Spanish", "NECESITAS OTRA CERVEZA"},
                                         std::pair{"English", "YOU NEED ANOTHER BEER"}}) {
        SCOPED_TRACE(language);
        w.platform().languageValue = language;
        // Switching on, off and on again would leave two cycles running if the first were not
        // stopped; the count further down expects one.
        blink->ActivarTexto();
        blink->DesactivarTexto();
        blink->ActivarTexto();
        const double t0 = now();
        EXPECT_TRUE(aviso->enabled());
        // The samples fall in the middle of half-second phases: blank from 0.5 to 1 s, text from 1
        // to 1.5 s, then blank again.
        runUntil(w, t0 + 0.75);
        EXPECT_EQ(aviso->text, "");
        runUntil(w, t0 + 1.25);
        EXPECT_EQ(aviso->text, text);
        runUntil(w, t0 + 1.75);
        EXPECT_EQ(aviso->text, "") << "the cycle goes on";
        EXPECT_EQ(blink->runningSequences("Parpadeo"), 1) << "one blink cycle at a time";
        // Switched off so that the next language starts from a stopped reminder.
        blink->DesactivarTexto();
    }
}

TEST_F(Pickups, OnlyThePlayerTakesAPickupOthersOnlyLogTheirName) {
    items& it = pickup(items::tipoItem::moneda);
    SceneObject& virus = w.engine.createObject("bromwel");
    virus.setTag("enemigo");
    virus.transform().setPosition({-20, 5, 0});
    virus.add<Body>().setGravityScale(0);
    virus.add<CircleCollider>().setSensor(true);
    w.engine.loadTree(virus);
    const int p0 = points();
    it.object().transform().setPosition(virus.transform().position());
    w.frames(2);
    // The two overlap for more than one frame, yet the name is expected once.
    EXPECT_EQ(w.count("bromwel"), 1);
    EXPECT_EQ(points(), p0);
    EXPECT_TRUE(it.object().active());
    EXPECT_FALSE(it.object().isDestroyed());
}

TEST_F(Pickups, DriftHomesOnThePlayerAndSpeedZeroStays) {
    items& still = pickup(items::tipoItem::moneda);
    items& moving = pickup(items::tipoItem::moneda);
    moving.speed = 3;
    // Offsets of 6 and 8 put the item exactly 10 units from the spawn point in the plane. The
    // depth of 4 is there to show that the drift brings z to 0.
    const Vec3 start{kSpawn.x + 6, kSpawn.y + 8, 4};
    moving.object().transform().setPosition(start);
    w.frames(1);
    EXPECT_EQ(still.object().transform().position(), kFar);
    const float d = glm::length(Vec2(moving.object().transform().position()) - Vec2(kSpawn));
    // One frame at speed 3 covers 3 / 60 = 0.05 units, which leaves 9.95.
    EXPECT_NEAR(d, 10 - 3 / 60.0f, 1e-4);
    EXPECT_EQ(moving.object().transform().position().z, 0);
    const Handle<SceneObject> m = moving.object().handle();
    // Ten units at speed 3 take about 3.3 s, so four seconds are enough to arrive and be taken.
    w.run(4);
    EXPECT_TRUE(m.empty()) << "reached and taken";
}

TEST_F(Pickups, ClockPays50AndComesBackAfterItsDelay) {
    SceneObject& o = w.engine.createObject("reloj");
    o.transform().setPosition(kFar);
    o.add<CircleCollider>().setSensor(true);
    auto& clock = o.add<itemReloj>();
    clock.tiempoReactivar = 4;
    clock.DatosJugador = s->record;
    w.engine.loadTree(o);
    const int p0 = points();
    touch(o);
    // The time is read after the two frames of touch, so the clock was taken slightly earlier and
    // its 4 s end just before t0 + 4. The checks at 3.9 and 4.05 s leave room for that.
    const double t0 = now();
    EXPECT_EQ(points() - p0, 50);
    EXPECT_FALSE(o.active());
    runUntil(w, t0 + 3.9);
    EXPECT_FALSE(o.active());
    EXPECT_EQ(points() - p0, 50);
    // The hidden clock is moved away first, or it would come back on top of the player and pay
    // before the second touch.
    o.transform().setPosition(kFar);
    runUntil(w, t0 + 4.05);
    EXPECT_TRUE(o.active()) << "back";
    touch(o);
    EXPECT_EQ(points() - p0, 100) << "and it pays again";
}

TEST_F(Pickups, UpAndDownBetweenTheStartAndTheTopHeight) {
    SceneObject& o = w.engine.createObject("flotante");
    o.transform().setPosition({0, 1, 0});
    auto& b = o.add<itemSubeBaja>();
    b.direccion = {0, 1, 0};
    b.posFinal = {0, 2, 0};
    w.engine.loadTree(o);
    // Both start beyond the range of the motion, so the first frame replaces them.
    float lo = 10, hi = -10;
    for (int i = 0; i < 60 * 3; ++i) {
        w.frames(1);
        lo = std::min(lo, o.transform().position().y);
        hi = std::max(hi, o.transform().position().y);
    }
    EXPECT_EQ(b.posInicio, Vec3(0, 1, 0));
    // At 2 units a second a frame moves about 0.033, so the height may reach 2.033 at the top and
    // 0.967 at the bottom. One trip of 1 unit takes about half a second, and the three seconds
    // hold several turns.
    const float step = 2 / 60.0f;
    EXPECT_GT(hi, 2);
    EXPECT_LE(hi, 2 + step + 1e-4f) << "overshoots by at most one frame's step";
    EXPECT_LT(lo, 1);
    EXPECT_GE(lo, 1 - step - 1e-4f);
}

TEST_F(Pickups, BalloonShowsWhileThePlayerStandsInTheZone) {
    SceneObject& globo = w.engine.createObject("globo");
    globo.setActive(false);
    SceneObject& zona = w.engine.createObject("zona");
    zona.transform().setPosition(kFar);
    zona.add<CircleCollider>().setSensor(true);
    zona.add<script_ColliderItemGlobos>().miItem = globo.handle();
    w.engine.loadTree(globo);
    w.engine.loadTree(zona);
    touch(zona);
    EXPECT_TRUE(globo.active());
    // The zone moves away and the player stays put, which ends the contact just as walking out
    // would.
    zona.transform().setPosition(kFar);
    w.frames(2);
    EXPECT_FALSE(globo.active());
}

}  // namespace
}  // namespace mx::test
