// The generic enemy's damage and death, the drop rolls of every enemy, the hit areas and the
// chaser.
#include <gtest/gtest.h>

#include <memory>

#include "core/Random.h"
#include "core/physics/CircleCollider.h"
#include "enemies/Drops.h"
#include "enemies/bromwelDamage.h"
#include "enemies/bromwelPersigue.h"
#include "enemies/bromwelScript.h"
#include "enemies/enemigoEstado.h"
#include "enemies/enemyGFX.h"
#include "enemies/teletransporteBromwel.h"
#include "tests/enemies/VirusScene.h"

namespace mx::test {
namespace {

// Builds a world with a player and pickup templates, puts enemies in it, hits or moves them, and
// reads the outcome from health, fired triggers, the log and the number of template copies. The
// world lives for a whole test, so counts are compared with a value taken beforehand. Frames must
// run between a change and its check wherever set-up, contacts or removals are involved. The drop
// rolls are also tested without a world, against a twin random generator.
struct Enemies : ::testing::Test {
    World w;
    std::unique_ptr<PlayerScene> s;
    void SetUp() override {
        buildPlayerScene(w.engine);
        s = std::make_unique<PlayerScene>(w.engine);
        addPickupTemplates(w.engine);
    }
    [[nodiscard]] double now() const { return w.engine.clock().time; }

    // Gravity is off and the mass is 1, so the upward speed read later comes from the push at
    // death alone. The coin and health templates must exist already, which SetUp sees to, and the
    // fields are filled before loadTree takes the object in. The returned reference dies with the
    // enemy, so a test that outlives it needs a handle.
    enemigoEstado& makeEnemy() {
        SceneObject& o = w.engine.createObject("enemigo");
        o.transform().setPosition({10, 0, 0});
        Body& b = o.add<Body>();
        b.setGravityScale(0);
        b.setMass(1);
        o.add<CapsuleCollider>();
        o.add<Animator>();
        o.add<AudioSource>();
        o.add<bromwelScript>();
        auto& e = o.add<enemigoEstado>();
        e.sonidoDamage = w.engine.assets().clip("boom1");
        e.itemMoneda = templ(w.engine, "moneda");
        e.itemSalud = templ(w.engine, "salud");
        w.engine.loadTree(o);
        return e;
    }
};

TEST_F(Enemies, GenericEnemyDiesAtZeroOrBelowAndAgainOnlyFromExactlyZero) {
    struct Case {
        std::vector<int> hits;  // all in one frame
        int salud;
        int deaths;
        int sounds;
    };
    // Health starts at 100. With {50, 50} the second hit brings it to exactly 0: one death, two
    // sounds. With {150, 10} the first hit leaves -50, and the second neither lowers it further
    // nor plays a sound.
    const Case cases[] = {
        {{50}, 50, 0, 1},       {{50, 50}, 0, 1, 2}, {{150}, -50, 1, 1},
        {{100, 10}, -10, 2, 2},  // the second hit finds 0, which is not below 0
        {{150, 10}, -50, 1, 1},  // below 0: only "damage"
    };
    for (const Case& c : cases) {
        // Gives each case its own number in a failure message: {50, 50} shows as 2050 and {150,
        // 10} as 2150.
        SCOPED_TRACE(c.hits.size() * 1000 + c.hits[0]);
        enemigoEstado& e = makeEnemy();
        // With both chances at 1 every roll yields a coin, so counting coins counts the deaths.
        e.porcentajeSoltar = 1;
        e.porcentajeMoneda = 1;
        w.frames(1);
        // The enemy component is removed at the end of the frame it dies in, so later checks go
        // through the object's handle and never through e.
        const Handle<SceneObject> obj = e.object().handle();
        // Coins from earlier cases may still lie in the shared world, hence the difference.
        const int coins = copiesOf(w.engine, "moneda");
        // No frame runs between the hits, so a second hit still reaches an enemy that the first
        // one killed.
        for (int h : c.hits) e.RecibeDamage(h);
        EXPECT_EQ(e.salud, c.salud);
        EXPECT_EQ(obj->get<Animator>()->count("damage"), static_cast<int>(c.hits.size()));
        EXPECT_EQ(obj->get<Animator>()->count("muerto"), c.deaths);
        EXPECT_EQ(obj->get<AudioSource>()->played().size(), static_cast<std::size_t>(c.sounds));
        EXPECT_EQ(copiesOf(w.engine, "moneda") - coins, c.deaths) << "one drop roll per death";
        // Each death adds 400 to the upward speed at mass 1, so two deaths in one frame give 800.
        EXPECT_NEAR(obj->get<Body>()->velocity().y, 400.0f * c.deaths, 1e-2);
        if (c.deaths) {
            EXPECT_NE(obj->get<CapsuleCollider>(), nullptr)
                << "the collider stays to the frame's end";
            // Taken before the next frame, at the moment of death. The two checks below bracket
            // the object's removal between 1.13 and 1.17 s after it.
            const double t0 = now();
            w.frames(1);
            EXPECT_EQ(obj->get<CapsuleCollider>(), nullptr);
            EXPECT_EQ(obj->get<enemigoEstado>(), nullptr);
            EXPECT_EQ(obj->get<bromwelScript>(), nullptr);
            runUntil(w, t0 + 1.13);
            EXPECT_FALSE(obj.empty());
            runUntil(w, t0 + 1.17);
            EXPECT_TRUE(obj.empty());
        } else {
            w.engine.destroy(*obj);
            w.frames(1);
        }
    }
}

TEST(Drops, RollsFollowTheDrawsInOrderAndDrawOnlyWhatTheyNeed) {
    // Left empty on purpose of the comparison: the rolls return the address of the chosen
    // reference, so only identity matters.
    TemplateRef moneda, bajo, alto;
    // For each seed, replay the draws on a twin generator and check the choice and how many
    // draws were used (the next value of both generators must agree).
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        // At 0 nothing drops and one draw is used. At 1 something drops every time, after two
        // draws for the coin or three for another pickup.
        for (const float soltar : {0.0f, 0.4f, 1.0f}) {
            Random r(seed), twin(seed);
            const float r1 = twin.value();
            const TemplateRef* expected = nullptr;
            if (r1 < soltar) {
                const float r2 = twin.value();
                if (r2 < 0.6f)
                    expected = &moneda;
                else
                    expected = twin.value() < 0.3f ? &bajo : &alto;
            }
            EXPECT_EQ(rollVirusDrop(r, soltar, 0.6f, 0.3f, moneda, bajo, alto), expected);
            // Equal next values mean both generators have advanced equally far, so a roll that
            // drew a number too many or too few fails here even when its choice is right.
            EXPECT_EQ(r.next(), twin.next());

            Random g(seed), twin2(seed);
            // The generic roll has no third draw: whatever is not a coin is the second pickup.
            const TemplateRef* generic =
                twin2.value() < soltar ? (twin2.value() < 0.8f ? &moneda : &bajo) : nullptr;
            EXPECT_EQ(rollDrop(g, soltar, 0.8f, moneda, bajo), generic);
            EXPECT_EQ(g.next(), twin2.next());
        }
    }
}

TEST_F(Enemies, VirusesPickTheirThirdDrawTheOppositeWay) {
    // With a certain pickup that is never the coin, porcentajeSoltar2 1 gives the normal virus
    // its power-up and the mutated virus its health pickup; 0 the other one.
    for (float soltar2 : {1.0f, 0.0f}) {
        SCOPED_TRACE(soltar2);
        bromwelComportamiento& n = makeNormalVirus(w.engine);
        virusMutadoComportamiento& m = makeMutatedVirus(w.engine, {14, 0, 0});
        n.porcentajeSoltar = m.porcentajeSoltar = 1;
        // No draw is below 0, so the coin is ruled out and the third draw decides.
        n.porcentajeMoneda = m.porcentajeMoneda = 0;
        n.porcentajeSoltar2 = m.porcentajeSoltar2 = soltar2;
        w.frames(1);
        int cervezas = copiesOf(w.engine, "cerveza"), saludes = copiesOf(w.engine, "salud");
        n.RecibeDamage(1);
        EXPECT_EQ(copiesOf(w.engine, "cerveza") - cervezas, soltar2 == 1 ? 1 : 0);
        EXPECT_EQ(copiesOf(w.engine, "salud") - saludes, soltar2 == 1 ? 0 : 1);
        cervezas = copiesOf(w.engine, "cerveza");
        saludes = copiesOf(w.engine, "salud");
        // Enough health to survive the hit, which shows that the mutated virus rolls without
        // dying.
        m.salud = 1000;
        m.RecibeDamage(1);  // a counted hit rolls too
        EXPECT_EQ(copiesOf(w.engine, "salud") - saludes, soltar2 == 1 ? 1 : 0);
        EXPECT_EQ(copiesOf(w.engine, "cerveza") - cervezas, soltar2 == 1 ? 0 : 1);
        w.engine.destroy(m.object());
        w.frames(2);
    }
    // An empty template field leaves nothing, and nothing breaks.
    bromwelComportamiento& n = makeNormalVirus(w.engine);
    n.porcentajeSoltar = 1;
    n.porcentajeMoneda = 1;
    n.itemMoneda = {};
    w.frames(1);
    // Compared before another frame runs, so the struck virus is still counted and any difference
    // would be a dropped object.
    const std::size_t objects = w.engine.liveObjects().size();
    n.RecibeDamage(1);
    EXPECT_EQ(w.engine.liveObjects().size(), objects);
}

TEST_F(Enemies, HitAreaHurtsAndDisarmsFor25Seconds) {
    runUntil(w, 3.5);  // the player's hit area is on
    bromwelComportamiento& v = makeNormalVirus(w.engine, {20, 0, 0});
    w.frames(1);
    SceneObject& areaObj = v.object().transform().find("bromwelDania")->object();
    Collider& area = *areaObj.get<Collider>();
    // The virus starts away from the player and is moved onto it only now, so the contact begins
    // at a known moment. It costs 10 health, from 100 to 90.
    v.object().transform().setPosition(s->player.transform().position());
    w.frames(2);
    EXPECT_EQ(w.count("ha chocado"), 1);
    EXPECT_EQ(s->estado.salud, 90);
    EXPECT_FALSE(area.enabled());
    const double t0 = now();

    runUntil(w, t0 + 1);
    // Put back on the player before the area is armed again, so that the second hurt needs no new
    // approach.
    v.object().transform().setPosition(s->player.transform().position());
    runUntil(w, t0 + 2.4);
    EXPECT_FALSE(area.enabled());
    EXPECT_EQ(s->estado.salud, 90) << "no hurt while disarmed, though the player stays inside";
    EXPECT_EQ(w.count("ha chocado"), 1);
    runUntil(w, t0 + 2.55);
    EXPECT_EQ(w.count("ha chocado"), 2) << "armed again: the player inside is hurt again";
    EXPECT_EQ(s->estado.salud, 80);
}

TEST_F(Enemies, HitAreaStaysOffWhileThePlayerIsDeadAndRearmsAfterTheRespawn) {
    runUntil(w, 3.5);
    bromwelComportamiento& v = makeNormalVirus(w.engine, {20, 0, 0});
    w.frames(1);
    Collider& area = *v.object().transform().find("bromwelDania")->object().get<Collider>();
    // The virus was placed at x 20, so it is the player's death and not a contact that switches
    // the area off.
    s->estado.RecibeDamage(100);
    w.frames(1);
    EXPECT_FALSE(area.enabled());
    runUntil(w, now() + 3.2);  // respawned with full health
    EXPECT_EQ(s->estado.salud, 100);
    EXPECT_TRUE(area.enabled());
}

TEST_F(Enemies, ContactHitAreaPushesAndHurtsOnEveryNewContact) {
    runUntil(w, 3.5);
    s->control.setEnabled(false);  // it sets the player's speed every step
    SceneObject& o = w.engine.createObject("pincho");
    o.transform().setPosition(kFar);
    o.add<CircleCollider>().setSensor(true);
    o.add<bromwelDamage>().damage = 7;
    w.engine.loadTree(o);
    // Each round makes one contact and then separates the two again, since only a new contact
    // hurts. Health goes 93, 86, 79.
    for (int i = 1; i <= 3; ++i) {
        o.transform().setPosition(s->player.transform().position());
        w.frames(2);
        EXPECT_EQ(s->estado.salud, 100 - 7 * i);
        EXPECT_GT(s->body.velocity().y, 0) << "pushed up";
        // Clears the push, so the next round's upward speed can only come from its own contact.
        s->body.setVelocity({0, 0});
        s->player.transform().setPosition(kSpawn);
        o.transform().setPosition(kFar);
        w.frames(2);
    }
}

TEST_F(Enemies, ChaserMovesAtItsSpeedAndLandsExactlyOnThePlayer) {
    SceneObject& o = w.engine.createObject("perseguidor");
    // Offsets of 3 and 4 put it 5 units away. The depth of 2 is there to show that the chaser
    // drops it to 0.
    o.transform().setPosition({kSpawn.x + 3, kSpawn.y + 4, 2});
    auto& c = o.add<bromwelPersigue>();
    c.speed = 6;
    w.engine.loadTree(o);
    w.frames(1);  // set-up finds the player, the first step moves 0.1
    EXPECT_NEAR(glm::length(o.transform().position() - kSpawn), 5 - 0.1f, 1e-4);
    EXPECT_EQ(o.transform().position().z, 0);
    // The remaining 4.9 units take about 0.82 s at speed 6. The comparison is exact, so the last
    // step has to end on the player instead of overshooting.
    w.run(1);
    EXPECT_EQ(o.transform().position(), Vec3(kSpawn.x, kSpawn.y, 0));
}

TEST_F(Enemies, PictureFacesTheWayThePathFollowerWantsToGo) {
    SceneObject& o = w.engine.createObject("virusRuta");
    SceneObject& meta = w.engine.createObject("meta");
    auto& ai = o.add<PathFollower>();
    ai.target = meta.transform().handle<Transform>();
    // The follower stays at the origin, so the direction it wants depends on the goal alone.
    ai.canMove = false;
    ai.speed = 1;
    o.add<enemyGFX>().seguidorRuta = ai.handle<PathFollower>();
    w.engine.loadTree(o);
    w.engine.loadTree(meta);
    struct Case {
        Vec3 meta;
        float scaleX;
    };
    // Right: mirrored; left: as drawn; a horizontal wish within 0.01 keeps the last facing.
    const Case cases[] = {{{5, 0, 0}, -1}, {{-5, 0, 0}, 1},       {{0.001f, 5, 0}, 1},
                          {{5, 0, 0}, -1}, {{-0.001f, 5, 0}, -1}, {{0, 0, 0}, -1}};
    // The cases share one object and their order matters, as some expect the facing left by the
    // one before. The goal {0.001, 5} at speed 1 wants a horizontal speed of about 0.0002, well
    // within 0.01.
    for (const Case& c : cases) {
        meta.transform().setPosition(c.meta);
        // A new path is asked for after the goal moves, so the wish read below belongs to this
        // case.
        ai.Repath();
        w.frames(2);
        EXPECT_EQ(o.transform().localScale(), Vec3(c.scaleX, 1, 1))
            << c.meta.x << ", " << c.meta.y << " wants " << ai.desiredVelocity().x;
    }
}

TEST_F(Enemies, ArrivalShieldShowsForItsTime) {
    SceneObject& v = w.engine.createObject("bromwel");
    SceneObject& escudo = w.engine.createObject("escudo", &v);
    // Starts hidden, so finding it active after the first frame proves that the component showed
    // it.
    escudo.setActive(false);
    auto& t = v.add<teletransporteBromwel>();
    t.miEscudo = escudo.handle();
    t.valor = 1.5f;
    w.engine.loadTree(v);
    w.frames(1);
    const double t0 = now();
    EXPECT_TRUE(escudo.active());
    runUntil(w, t0 + 1.45);
    EXPECT_TRUE(escudo.active());
    runUntil(w, t0 + 1.55);
    EXPECT_FALSE(escudo.active());
}

}  // namespace
}  // namespace mx::test
