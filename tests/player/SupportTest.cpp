// Behaviours around the player: the lives refill, the wall that makes way, the player switches
// and the damage routing by tag.
#include <gtest/gtest.h>

#include "player/activarJugador.h"
#include "player/cestaMurosInvisiblesPlayer.h"
#include "player/desactivarJugador.h"
#include "player/redibujarLasVidas.h"
#include "tests/player/PlayerScene.h"

namespace mx::test {
namespace {

// Runs small behaviours around the player and checks the state they leave on other objects. The
// refill and damage tests build the full player scene and read it through PlayerScene, while the
// wall and switch tests create just the objects they need. Tags, handles and timers are set before
// loadTree, and frames run after it. The damage test also registers routes in
// DamageRoutes::global(), which outlives its World, so it uses a tag of its own.
TEST(RedibujarLasVidas, RefillsToThreeAndShowsEveryIcon) {
    World w;
    buildPlayerScene(w.engine);
    PlayerScene s(w.engine);
    SceneObject& o = w.object("refill");
    auto& refill = o.add<redibujarLasVidas>();
    w.engine.loadTree(o);
    w.frames(1);
    s.estado.vidas = 1;
    s.estado.RedibujarVidas();
    ASSERT_EQ(s.icons(), "100");
    refill.RedibujarMisVidas();
    EXPECT_EQ(s.estado.vidas, 3);
    EXPECT_EQ(s.icons(), "111");
}

TEST(CestaMurosInvisiblesPlayer, GoesAwayAndComesBackOnItsTimers) {
    World w;
    SceneObject& wall = w.object("muro");
    auto& area = wall.add<BoxCollider>();
    area.setSensor(true);
    area.setSize({2, 4});
    auto& muro = wall.add<cestaMurosInvisiblesPlayer>();
    muro.tiempoOcultar = 1;
    // The second delay starts when the first ends: with 1 and 2, the wall goes 1 s after the touch
    // and is back 3 s after it.
    muro.tiempoMostrar = 2;
    SceneObject& other = w.object("virus");
    other.setTag("enemigo");
    other.transform().setPosition({30, 0, 0});
    other.add<Body>().setGravityScale(0);
    other.add<CapsuleCollider>();
    SceneObject& player = w.object("Player");
    player.setTag("Player");
    player.transform().setPosition({30, 0, 0});
    player.add<Body>().setGravityScale(0);
    player.add<CapsuleCollider>();
    for (SceneObject* o : {&wall, &other, &player}) w.engine.loadTree(*o);

    other.transform().setPosition({0, 0, 0});
    // Two seconds is twice tiempoOcultar, so a wall that reacted to the enemy would already be
    // gone.
    runUntil(w, 2, 0.02f);
    EXPECT_TRUE(wall.active()) << "only the player opens the wall";

    player.transform().setPosition({0, 0, 0});
    // One frame lets the physics step see the overlap; the times below are measured from its end.
    w.frames(1, 0.02f);
    const double touch = w.engine.clock().time;
    // Each change is bracketed by 0.04 s, two frames of 0.02 s, on either side, which leaves room
    // for frame rounding.
    runUntil(w, touch + 0.96, 0.02f);
    EXPECT_TRUE(wall.active());
    runUntil(w, touch + 1.04, 0.02f);
    EXPECT_FALSE(wall.active());
    runUntil(w, touch + 2.96, 0.02f);
    EXPECT_FALSE(wall.active()) << "the timer runs while the wall is away";
    runUntil(w, touch + 3.04, 0.02f);
    EXPECT_TRUE(wall.active());
}

TEST(PlayerSwitches, OnBeforeTheFirstFrameAndOffOnRequest) {
    World w;
    SceneObject& player = w.object("Player");
    // Switched off before loading, so that the player can only become active through
    // activarJugador.
    player.setActive(false);
    SceneObject& switches = w.object("interruptores");
    auto& on = switches.add<activarJugador>();
    auto& off = switches.add<desactivarJugador>();
    on.jugador = player.handle();
    off.jugador = player.handle();
    w.engine.loadTree(player);
    w.engine.loadTree(switches);
    EXPECT_FALSE(player.active()) << "not yet: before the first frame";
    w.frames(1);
    EXPECT_TRUE(player.active());
    ASSERT_EQ(callOperation(off, "Desactivar", {}), "");
    EXPECT_FALSE(player.active());
}

TEST(DamageRoutes, TagDecidesWhoIsHurt) {
    World w;
    buildPlayerScene(w.engine);
    PlayerScene s(w.engine);
    w.frames(1);
    // "Player" always reaches the scene's player state.
    EXPECT_TRUE(dealDamage(s.player, 10));
    EXPECT_EQ(s.estado.salud, 90);
    SceneObject& crate = w.object("caja");
    crate.setTag("Untagged");
    EXPECT_FALSE(dealDamage(crate, 10));
    // A tag may name several behaviours: the one the struck object carries is hurt.
    DamageRoutes::global().add("pruebaDanio", "nadie",
                               [](SceneObject&) -> Damageable* { return nullptr; });
    struct Herido final : Behaviour, Damageable {
        // A running sum, so a hit delivered twice would show as 14 instead of 7.
        int taken = 0;
        void RecibeDamage(int d) override { taken += d; }
    };
    DamageRoutes::global().add<Herido>("pruebaDanio", "herido");
    DamageRoutes::global().add<Herido>("pruebaDanio", "herido");  // once only
    SceneObject& target = w.object("objetivo");
    target.setTag("pruebaDanio");
    auto& herido = target.add<Herido>();
    // The route "nadie" yields null for this object, and the search must go on to "herido" instead
    // of stopping there.
    EXPECT_TRUE(dealDamage(target, 7));
    EXPECT_EQ(herido.taken, 7);
    SceneObject& bare = w.object("sinNada");
    bare.setTag("pruebaDanio");
    EXPECT_FALSE(dealDamage(bare, 7)) << "the struck object does not carry the behaviour";
}

}  // namespace
}  // namespace mx::test
