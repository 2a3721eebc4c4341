// The radish and the enemy shots: flight, speed by points, contacts by tag, the burst and the
// removal out of view.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/media/Camera.h"
#include "core/media/ParticleSystem.h"
#include "core/physics/Body.h"
#include "core/physics/BoxCollider.h"
#include "core/physics/CapsuleCollider.h"
#include "core/physics/CircleCollider.h"
#include "core/protocols/Damage.h"
#include "enemies/balaCanon.h"
#include "enemies/bromwelComportamiento.h"
#include "enemies/fachaScript.h"
#include "enemies/rabano.h"
#include "enemies/virusMutadoComportamiento.h"
#include "player/jugadorEstado.h"
#include "tests/support/Harness.h"

namespace mx {
namespace {

// Flies shots through small worlds built in code and checks where they go, what they hurt and when
// they are removed. ShotScene puts a shot and its targets in place, and the tests then advance the
// world by frames and read health, points, speed and colliders. A spent shot shows as speed zero
// with its collider gone, while a removed one shows as a handle that no longer holds. Bursts are
// counted from the world's event trace rather than from the shot, which may already be gone. Most
// positions follow from speed times frame time, so changing a step length or a speed shifts the
// frame on which a contact falls.
constexpr float kStep = 0.02f;  // one physics step a frame

/// Stands in for a boss that takes radish hits: counts what it took.
class FakeBoss final : public Behaviour, public Damageable {
public:
    int taken = 0;
    void RecibeDamage(int damage) override { taken += damage; }
    static void describe(Describe<FakeBoss>&) {}
};

// The constructor makes the "Chispas" template first because shot() dereferences the result of
// findTemplate.
struct ShotScene {
    test::World w;
    ShotScene() {
        SceneObject& burst = w.engine.createTemplate("Chispas");
        burst.add<ParticleSystem>();
    }
    /// A shot at `at` flying right: kinematic body, sensor circle, a visible child.
    template <class P>
    P& shot(Vec3 at, float velocidad) {
        SceneObject& o = w.object("Disparo");
        o.setTag(std::is_same_v<P, rabano> ? "rabano" : "Untagged");
        o.transform().setPosition(at);
        o.add<Body>().setBodyType(BodyType::Kinematic);
        auto& c = o.add<CircleCollider>();
        c.setSensor(true);
        c.setRadius(0.2f);
        // The child gives the tests something to see disappear: childCount() must fall to 0 once
        // the shot has burst.
        w.object("Cuerpo", &o);
        P& p = o.add<P>();
        p.velocidad = velocidad;
        p.particulasImpacto.object = w.engine.findTemplate("Chispas")->handle();
        return p;
    }
    SceneObject& target(const std::string& name, const std::string& tag, Vec3 at) {
        SceneObject& o = w.object(name);
        o.setTag(tag);
        o.transform().setPosition(at);
        // Without gravity the target stays at the height of the shot aimed at it.
        o.add<Body>().setGravityScale(0);
        o.add<CapsuleCollider>();
        return o;
    }
    jugadorEstado& player(Vec3 at) {
        SceneObject& o = target("Jugador", "Player", at);
        // A box, since the player state switches its capsule hit area off for 3 s.
        o.get<CapsuleCollider>()->setEnabled(false);
        o.add<BoxCollider>();
        return o.add<jugadorEstado>();
    }
    // Counts the copies of "Chispas" that are still alive and whose particle system has burst
    // exactly once. A copy already destroyed gives a null object and is skipped, so ask while the
    // sparks still exist.
    int bursts() const {
        int n = 0;
        for (const auto& ev : w.events("objectCreated"))
            if (ev.data.value("source", "") == "Chispas") {
                const SceneObject* o = w.engine.objectById(ev.data["id"]);
                if (o && o->get<ParticleSystem>()->bursts() == 1) ++n;
            }
        return n;
    }
};

// Both sides of the band edges are tried. Below 1000 points the second argument, 3, comes back
// unchanged; 1000 to 1999 gives 5.5; from 2000 the speed is 7 plus 0.25 for each further full
// thousand, so 9999 gives 7 + 7 × 0.25 = 8.75, until it stays at 10 from 14000.
TEST(ProyectilEnemigo, SpeedByPointsBands) {
    struct Case {
        std::int32_t puntos;
        float velocidad;
    };
    const Case cases[] = {{-5, 3},     {999, 3},       {1000, 5.5f},  {1999, 5.5f},
                          {2000, 7},   {3000, 7.25f},  {9999, 8.75f}, {13999, 9.75f},
                          {14000, 10}, {INT32_MAX, 10}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ProyectilEnemigo::velocidadPorPuntos(c.puntos, 3), c.velocidad) << c.puntos;
}

TEST(balaCanon, FliesAtItsSceneSpeedFirstThenAtThePointsSpeed) {
    for (const auto& [puntos, speed] : {std::pair{999, 3.0f}, {1000, 5.5f}, {14000, 10.0f}}) {
        SCOPED_TRACE(puntos);
        ShotScene s;
        // The player is here for its points alone; at y 50 it is out of the shot's path.
        s.player({0, 50, 0}).puntos = puntos;
        balaCanon& b = s.shot<balaCanon>({0, 0, 0}, 3);
        b.transform().setEulerAngles({0, 0, 90});  // aimed up: flies along its right axis
        // The shot moves before the points speed takes over, so this half second covers 3 × 0.5 =
        // 1.5 whatever the points. With 1000 points the next one adds 5.5 × 0.5 and ends at 4.25.
        s.w.frames(1, 0.5f);
        EXPECT_NEAR(b.transform().position().y, 1.5f, 1e-5);  // the scene's speed, this frame
        EXPECT_FLOAT_EQ(b.velocidad, speed);
        s.w.frames(1, 0.5f);
        EXPECT_NEAR(b.transform().position().y, 1.5f + speed * 0.5f, 1e-5);
    }
}

TEST(balaCanon, HurtsThePlayerAndBurstsOnAnythingThenGoes) {
    ShotScene s;
    jugadorEstado& j = s.player({1, 0, 0});
    balaCanon& b = s.shot<balaCanon>({0, 0, 0}, 1);
    // balaCanon's own collider is a capsule.
    b.object().get<CircleCollider>()->setEnabled(false);
    auto& cap = b.object().add<CapsuleCollider>();
    cap.setSensor(true);
    cap.setSize({0.4f, 0.4f});
    const Handle<SceneObject> shot = b.object().handle();
    int frames = 0;
    // Contact sets the speed to 0, which ends the loop. At 0.02 a frame the 0.3 to the box takes
    // about 15 frames; the limit of 60 stops the test from hanging if no contact comes.
    while (b.velocidad > 0 && frames < 60) {  // touches the player's box at x 0.5 - 0.2
        s.w.frames(1, kStep);
        ++frames;
    }
    // One hit of 20 from a full health of 100.
    EXPECT_EQ(j.salud, 80);
    EXPECT_EQ(b.velocidad, 0);
    // The object outlives its collider and child for a while, so b can still be read here although
    // the shot can touch nothing more.
    EXPECT_EQ(b.object().get<CapsuleCollider>(), nullptr);
    EXPECT_EQ(b.transform().childCount(), 0);
    EXPECT_EQ(s.bursts(), 1);
    // 29 frames are 0.58 s, just short of the removal; the next two reach 0.62 s.
    s.w.frames(29, kStep);
    EXPECT_TRUE(shot);
    s.w.frames(2, kStep);  // 0.6 s after the contact (give or take 0.02 s of rounding)
    EXPECT_FALSE(shot);

    // Anything else: a burst, no harm.
    balaCanon& otra = s.shot<balaCanon>({-3, 3, 0}, 1);
    // At y 3 this shot passes clear of the player, so unchanged health means the virus contact did
    // no harm.
    otra.object().get<CircleCollider>()->setEnabled(false);
    otra.object().add<CapsuleCollider>().setSensor(true);
    s.target("Virus", "enemigo", {-2, 3, 0});
    s.w.frames(40, kStep);
    EXPECT_EQ(otra.velocidad, 0);
    EXPECT_EQ(j.salud, 80);
    EXPECT_EQ(s.bursts(), 2);
}

TEST(balaCanon, GoesTenSecondsAfterItsFirstFrame) {
    ShotScene s;
    const Handle<SceneObject> shot = s.shot<balaCanon>({0, 0, 0}, 0).object().handle();
    s.w.frames(1, 0.25f);  // first frame at t = 0.25
    // This ends at t = 10, one frame before 0.25 + 10. Quarter seconds are exact in binary, so no
    // rounding blurs the limit.
    s.w.run(9.75f, 0.25f);
    EXPECT_TRUE(shot);
    s.w.frames(1, 0.25f);
    EXPECT_FALSE(shot);
}

TEST(rabano, PassesThroughThePlayerAndBurstsOnAWallHarmingNothing) {
    ShotScene s;
    jugadorEstado& j = s.player({0.5f, 0, 0});
    rabano& r = s.shot<rabano>({0, 0, 0}, 10);
    SceneObject& muro = s.w.object("Muro");
    muro.transform().setPosition({3, 0, 0});
    muro.add<BoxCollider>();
    // Five frames at speed 10 bring the radish to x 1, beyond the player's centre at 0.5. The
    // wall's near face is at 2.5, which the next ten frames are enough to reach.
    s.w.frames(5, kStep);
    EXPECT_GT(r.velocidad, 0);  // through the player
    EXPECT_EQ(j.salud, 100);
    s.w.frames(10, kStep);
    EXPECT_EQ(r.velocidad, 0);
    EXPECT_EQ(r.object().get<CircleCollider>(), nullptr);
    EXPECT_EQ(s.bursts(), 1);
}

TEST(rabano, StruckEnemyTakesItsDamageAndIsPushedOnlyWhenItHasTheBehaviourItsTagNames) {
    ShotScene s;
    // The route ties a tag and a behaviour name to a lookup on the struck object. For the
    // impostor, which has the tag but no FakeBoss, the lookup gives null: no push, collider left
    // on, yet the radish still bursts. The table is global, so the entry is not confined to this
    // test's world.
    DamageRoutes::global().add("enemigoTres", "miGumbarComportamiento",
                               [](SceneObject& o) -> Damageable* { return o.get<FakeBoss>(); });
    ComponentRegistry::global().add<FakeBoss>("FakeBoss");
    SceneObject& jefe = s.target("Jefe", "enemigoTres", {1, 0, 0});
    FakeBoss& f = jefe.add<FakeBoss>();
    SceneObject& impostor = s.target("Impostor", "enemigoTres", {1, 3, 0});
    rabano& r1 = s.shot<rabano>({0, 0, 0}, 10);
    r1.fuerzaEmpuje = 4;
    s.shot<rabano>({0, 3, 0}, 10).fuerzaEmpuje = 4;
    s.w.frames(10, kStep);
    EXPECT_EQ(f.taken, 50);
    EXPECT_GT(jefe.get<Body>()->velocity().x, 0);
    EXPECT_EQ(impostor.get<Body>()->velocity().x, 0);
    EXPECT_TRUE(impostor.get<CapsuleCollider>()->enabled());
    EXPECT_EQ(s.bursts(), 2);
}

TEST(rabano, NormalVirusTakesFiftyWithItsColliderOffAndTheMutatedOneTwentyFive) {
    ShotScene s;
    // Far above both shots, the player just collects the points.
    jugadorEstado& j = s.player({0, 40, 0});
    SceneObject& normal = s.target("Bromwel", "enemigo", {1, 0, 0});
    normal.add<bromwelComportamiento>();
    SceneObject& mutado = s.target("Mutado", "enemigoDos", {1, 3, 0});
    auto& m = mutado.add<virusMutadoComportamiento>();
    s.shot<rabano>({0, 0, 0}, 10).fuerzaEmpuje = 2;
    s.shot<rabano>({0, 3, 0}, 10).fuerzaEmpuje = 2;
    s.w.frames(10, kStep);
    const CapsuleCollider* c = normal.get<CapsuleCollider>();
    // The dead virus may have lost its capsule or merely have it switched off; either passes.
    EXPECT_TRUE(!c || !c->enabled());
    EXPECT_EQ(m.salud, 75);
    EXPECT_EQ(j.puntos, 1000);  // 500 for the normal virus's death, 500 for the mutated hit
    EXPECT_GT(mutado.get<Body>()->velocity().x, 0);
    EXPECT_EQ(s.bursts(), 2);
}

TEST(Proyectil, RemovedAtOnceWhenItLeavesEveryCameraView) {
    ShotScene s;
    SceneObject& cam = s.w.object("Camara");
    cam.add<Camera>().orthographicSize = 1;  // x -1.78 to 1.78
    const Handle<SceneObject> dentro = s.shot<rabano>({0, 0, 0}, 10).object().handle();
    // At y 5 this one starts above the view, which spans y -1 to 1, so being outside is not
    // enough: a shot must have been in view first. The other moves 0.2 a frame and is still inside
    // at 1.6 after eight frames.
    const Handle<SceneObject> fuera = s.shot<rabano>({0, 5, 0}, 10).object().handle();
    s.w.frames(9, kStep);  // x 1.8 after the ninth frame
    EXPECT_FALSE(dentro);
    EXPECT_TRUE(fuera);  // never seen: never leaves
}

TEST(fachaScript, ShowsItsTextFiveSecondsFromTheFirstHit) {
    test::World w;
    SceneObject& facha = w.object("Facha");
    facha.add<Animator>();
    facha.add<AudioSource>();
    facha.add<BoxCollider>().setSensor(true);
    SceneObject& texto = w.object("Texto");
    auto& f = facha.add<fachaScript>();
    f.texto = texto.handle();
    // Drops a tagged radish onto the sensor at the origin. It is destroyed after 0.05 s, well
    // within one 0.25 s frame, so the next call makes a fresh contact instead of adding to an old
    // one.
    auto hit = [&] {
        SceneObject& r = w.object("Rabano");
        r.setTag("rabano");
        r.add<Body>().setGravityScale(0);
        r.add<CircleCollider>().setRadius(0.1f);
        w.engine.destroy(r, 0.05f);
    };
    w.frames(1, 0.25f);
    EXPECT_FALSE(texto.active());
    hit();
    w.frames(1, 0.25f);  // t = 0.5
    EXPECT_TRUE(texto.active());
    w.run(2, 0.25f);
    hit();
    w.frames(1, 0.25f);  // second hit at t = 2.75
    w.run(2.5f, 0.25f);  // t = 5.25: still shown
    EXPECT_TRUE(texto.active());
    w.frames(1, 0.25f);  // t = 5.5: hidden 5 s after the first hit, not the second
    EXPECT_FALSE(texto.active());
    // The second hit still fires the animator's trigger, although it did not extend the text's
    // time to 7.75.
    EXPECT_EQ(facha.get<Animator>()->count("damage"), 2);
}

}  // namespace
}  // namespace mx
