// The biting walker: turning at an edge and at a wall, walking up to the player, and a bite that
// hurts only a player still in reach after 1 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/physics/BoxCollider.h"
#include "enemies/ruflo.h"
#include "player/jugadorEstado.h"
#include "tests/support/Harness.h"

namespace mx {
namespace {

constexpr float kDt = 0.125f;
constexpr int kSuelo = 10;
constexpr int kJugador = 8;

/// Ground from x -5 to 5 (top at y 0), a walker standing on it at x 0 facing left, its ray
/// point at its front foot (0.5 ahead) and its bite point 0.8 ahead.
struct WalkerScene {
    test::World w;
    SceneObject& walker = w.object("Ruflo");
    ruflo& r = walker.add<ruflo>();
    WalkerScene() {
        SceneObject& suelo = w.object("Suelo");
        suelo.setLayer(kSuelo);
        suelo.transform().setPosition({0, -0.5f, 0});
        suelo.add<BoxCollider>().setSize({10, 1});
        walker.transform().setPosition({0, 0.5f, 0});
        walker.add<Animator>();
        walker.add<AudioSource>();
        SceneObject& rayo = w.object("puntoRayo", &walker);
        rayo.transform().setLocalPosition({-0.5f, 0, 0});
        SceneObject& morder = w.object("puntoMorder", &walker);
        morder.transform().setLocalPosition({-0.8f, 0, 0});
        r.puntoRayo = rayo.transform().handle<Transform>();
        r.puntoMorder = morder.transform().handle<Transform>();
        r.mascaraDeteccionRayoAbajo = {1u << kSuelo};
        r.mascaraDeteccionRayoAdelante = {(1u << kSuelo) | (1u << kJugador)};
        r.mascaraCirculo = {1u << kJugador};
    }
    float x() const { return walker.transform().position().x; }
    float yaw() const { return walker.transform().eulerAngles().y; }
};

TEST(ruflo, TurnsAtTheEdgeInTheSameFrameAndWalksBack) {
    WalkerScene s;
    s.r.velocidadMovimiento = 4;  // half a unit a frame
    // The ray point (0.5 ahead) is past the edge (x -5; the edge itself still holds it) once the
    // walker stands at -5: in frame 11.
    float before = s.x();
    int frame = 0;
    while (s.yaw() == 0 && frame < 40) {
        before = s.x();
        s.w.frames(1, kDt);
        ++frame;
    }
    ASSERT_EQ(s.yaw(), 180);
    EXPECT_EQ(frame, 11);
    EXPECT_FLOAT_EQ(before, -5.0f);
    EXPECT_FLOAT_EQ(s.x(), -4.5f);  // turned, then walked right in that frame
    s.w.frames(4, kDt);
    EXPECT_FLOAT_EQ(s.x(), -2.5f);
    EXPECT_EQ(s.r.estadoActual, ruflo::estadosEnemigo::patrulla);
}

TEST(ruflo, AWallWithinTwoUnitsTurnsItAndIsLogged) {
    WalkerScene s;
    SceneObject& muro = s.w.object("Muro");
    muro.setLayer(kSuelo);
    muro.transform().setPosition({-2.8f, 1, 0});  // face at x -2.3: 1.8 from the ray point
    muro.add<BoxCollider>().setSize({1, 2});
    s.r.velocidadMovimiento = 1;
    s.w.frames(1, kDt);
    EXPECT_EQ(s.yaw(), 180);
    EXPECT_EQ(s.w.count("Muro"), 1);
    EXPECT_FLOAT_EQ(s.x(), 0.125f);
}

/// A player state (no HUD: it only reports that) on a box on the player's layer.
struct Jugador {
    SceneObject* object;
    jugadorEstado* estado;
};
Jugador jugador(test::World& w, float x) {
    SceneObject& o = w.object("Jugador");
    o.setTag("Player");
    o.setLayer(kJugador);
    o.transform().setPosition({x, 0.5f, 0});
    o.add<BoxCollider>();
    auto& e = o.add<jugadorEstado>();
    return {&o, &e};
}

TEST(ruflo, WalksUpToThePlayerAndBitesOnlyWhileItStaysInReach) {
    for (const bool stays : {true, false}) {
        SCOPED_TRACE(stays);
        WalkerScene s;
        s.r.velocidadMovimiento = 1;
        // Player's near face at x -1.5: 1 unit from the ray point.
        Jugador j = jugador(s.w, -2.0f);
        s.w.frames(1, kDt);
        EXPECT_EQ(s.r.estadoActual, ruflo::estadosEnemigo::atacar);
        EXPECT_FLOAT_EQ(s.x(), -0.125f);  // 1 unit away: walks on
        s.w.frames(4, kDt);               // 0.5 away now
        EXPECT_FLOAT_EQ(s.x(), -0.5f);
        EXPECT_TRUE(s.r.estoyMordiendo);
        EXPECT_FLOAT_EQ(s.r.hitDelante.distance, 0.5f);
        Animator& anim = *s.walker.get<Animator>();
        EXPECT_EQ(anim.count("ataque"), 1);
        s.w.frames(6, kDt);
        EXPECT_EQ(j.estado->salud, 100);                               // no harm before 1 s
        if (!stays) j.object->transform().setPosition({-2.0f, 5, 0});  // leaves at 0.75 s
        s.w.frames(2, kDt);                                            // 1 s after the bite began
        EXPECT_EQ(j.estado->salud, stays ? 50 : 100);
        if (stays) {
            EXPECT_FLOAT_EQ(s.x(), -0.5f);  // stood still while biting
        }
        s.w.frames(9, kDt);
        if (stays) {
            // The bite ends 2 s after it began (after that frame's updates); the next frame
            // starts the second.
            EXPECT_EQ(anim.count("ataque"), 2);
        } else {
            EXPECT_EQ(s.r.estadoActual, ruflo::estadosEnemigo::patrulla);
        }
    }
}

}  // namespace
}  // namespace mx
