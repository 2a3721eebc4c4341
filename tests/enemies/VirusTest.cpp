// The two viruses: deaths by hit, by the virus-killer shield and by the guard, their points and
// timings, the mutated virus's bar, facing and hit counting, and their sounds.
#include <gtest/gtest.h>

#include <memory>

#include "core/object/Registry.h"
#include "core/physics/CircleCollider.h"
#include "player/seguroCollider.h"
#include "tests/enemies/VirusScene.h"

namespace mx::test {
namespace {

/// Stands in for the virus-killer shield: kills the mutated viruses it touches.
class escudoDePrueba final : public Behaviour {
public:
    // Acts on the mutated virus's behaviour alone, so a normal virus that dies on this shield must
    // have done so through its own contact code.
    void onAreaEnter(Collider& other) override {
        if (other.object().tag() != "enemigoDos") return;
        if (auto* v = other.object().get<virusMutadoComportamiento>()) v->Muerte();
    }
    static void describe(Describe<escudoDePrueba>&) {}
};

struct Viruses : ::testing::Test {
    World w;
    // Declared after `w`, so it is destroyed before the world whose engine it was built on.
    std::unique_ptr<PlayerScene> s;
    void SetUp() override {
        ComponentRegistry::global().add<escudoDePrueba>("escudoDePrueba");
        buildPlayerScene(w.engine);
        s = std::make_unique<PlayerScene>(w.engine);
    }
    [[nodiscard]] double now() const { return w.engine.clock().time; }
    // The score is a running total that outlives each virus, so the tests compare it with a value
    // read just before the hit.
    [[nodiscard]] int points() const { return s->record->puntuacionJugador; }
    /// Runs until `t`, and says whether the object is still there.
    bool aliveAt(const Handle<SceneObject>& o, double t) {
        // `t` is an absolute clock time, not a duration, so successive calls for one object must
        // move forward.
        runUntil(w, t);
        return !o.empty();
    }
    // The tag, place, sensor and behaviour are all set before loadTree, so the shield is complete
    // when it enters the scene.
    SceneObject& shieldAt(Vec3 at) {
        SceneObject& o = w.engine.createObject("mataVirus");
        o.setTag("mataVirus");
        o.transform().setPosition(at);
        o.add<CircleCollider>().setSensor(true);
        o.add<escudoDePrueba>();
        w.engine.loadTree(o);
        return o;
    }
};

TEST_F(Viruses, NormalVirusDiesFromAnyHitFor500PointsAndGoesAfter115Seconds) {
    for (int amount : {1, 100}) {
        SCOPED_TRACE(amount);
        bromwelComportamiento& v = makeNormalVirus(w.engine);
        // A chance of 0 rules out a pickup, whose collection could add points of its own to the
        // totals compared below.
        v.porcentajeSoltar = 0;
        w.frames(1);
        // The hit removes the behaviour at the end of the frame, which leaves `v` dangling; later
        // checks go through this handle.
        const Handle<SceneObject> obj = v.object().handle();
        SceneObject& area = obj->transform().find("bromwelDania")->object();
        const int before = points();
        const double t0 = now();
        v.RecibeDamage(amount);

        EXPECT_EQ(points() - before, 500);
        EXPECT_EQ(s->estado.puntos, points()) << "through the points protocol";
        EXPECT_EQ(obj->get<CapsuleCollider>(), nullptr) << "the collider goes at once";
        EXPECT_FALSE(area.active());
        EXPECT_EQ(obj->get<Animator>()->count("muerto"), 1);
        EXPECT_NEAR(obj->get<Body>()->velocity().y, 15, 1e-3) << "impulse (0, 15) on mass 1";
        EXPECT_EQ(obj->get<AudioSource>()->played().size(), 1u) << "one explosion";
        w.frames(1);
        EXPECT_EQ(obj->get<bromwelComportamiento>(), nullptr) << "removed at the end of the frame";
        // Alive at 1.13 s and gone at 1.17 s brackets the removal at 1.15 s with 0.02 s on either
        // side.
        EXPECT_TRUE(aliveAt(obj, t0 + 1.13));
        EXPECT_FALSE(aliveAt(obj, t0 + 1.17));
    }
}

TEST_F(Viruses, MutatedVirusFourHitsOf25ShowTheBarAndPay7000) {
    virusMutadoComportamiento& v = makeMutatedVirus(w.engine);
    v.porcentajeSoltar = 0;
    w.frames(1);
    const Handle<SceneObject> obj = v.object().handle();
    Image& bar = *v.barraSalud;
    const int before = points();
    const float fills[] = {0.75f, 0.5f, 0.25f, 0.0f};
    double t0 = 0;
    // No frame runs inside the loop, so all four hits land at one clock time and each still
    // counts. Health falls 100, 75, 50, 25, 0, and the check at the top of each pass shows that
    // the virus is not yet dying at 25.
    for (float fill : fills) {
        EXPECT_EQ(obj->get<Animator>()->count("muerto"), 0);
        t0 = now();
        v.RecibeDamage(25);
        EXPECT_FLOAT_EQ(bar.fillAmount(), fill);
    }
    EXPECT_EQ(v.salud, 0);
    EXPECT_EQ(obj->get<Animator>()->count("muerto"), 1) << "0 is below 1";
    EXPECT_EQ(obj->get<Animator>()->count("damage"), 4);
    EXPECT_EQ(points() - before, 4 * 500 + 5000);
    EXPECT_FALSE(obj->transform().find("bromwelDania")->object().active());
    EXPECT_TRUE(aliveAt(obj, t0 + 1.78));
    EXPECT_FALSE(aliveAt(obj, t0 + 1.82));
}

// Only health below 0 blocks a hit. From 0 the hit leaves -25 and from 0.5 it leaves -24.5; both
// are below 1, so each pays 500 for the hit and 5000 for the death. At -1 nothing is taken or
// paid, though the animation and sound still run.
TEST_F(Viruses, MutatedVirusCountsAHitAtZeroHealthButNotBelowZero) {
    struct Case {
        float salud;
        bool counts;
    };
    for (const Case c : {Case{0, true}, Case{-1, false}, Case{0.5f, true}}) {
        SCOPED_TRACE(c.salud);
        virusMutadoComportamiento& v = makeMutatedVirus(w.engine);
        v.porcentajeSoltar = 0;
        w.frames(1);
        Animator& anim = *v.object().get<Animator>();
        AudioSource& audio = *v.object().get<AudioSource>();
        // Set after the first frame, because the virus fills its health from saludStart when it
        // starts.
        v.salud = c.salud;
        const int before = points();
        v.RecibeDamage(25);
        EXPECT_EQ(anim.count("damage"), 1) << "always";
        EXPECT_GE(audio.played().size(), 1u) << "the hit sound plays even then";
        EXPECT_EQ(v.salud, c.counts ? c.salud - 25 : c.salud);
        EXPECT_EQ(points() - before, c.counts ? 500 + 5000 : 0);
        EXPECT_EQ(anim.count("muerto"), c.counts ? 1 : 0);
        w.frames(1);
    }
}

TEST_F(Viruses, MutatedVirusWithoutStartingHealthShowsAnEmptyBar) {
    virusMutadoComportamiento& v = makeMutatedVirus(w.engine);
    // Set before the first frame, so health starts at 0 too. The hit still counts at 0 and takes
    // health to -25, and the fill would then be -25 / 0.
    v.saludStart = 0;
    w.frames(1);
    v.RecibeDamage(25);
    EXPECT_EQ(v.barraSalud->fillAmount(), 0) << "not a division by 0";
}

// The shield's behaviour and the virus's own contact code each run a death for the same touch.
// Creating the shield before or after the virus varies which side comes first, and the totals must
// not depend on it.
TEST_F(Viruses, ShieldContactRunsBothDeathsInEitherOrder) {
    for (bool shieldFirst : {true, false}) {
        SCOPED_TRACE(shieldFirst ? "shield's side first" : "virus's side first");
        const Vec3 at{12, 4, 0};
        // Parked far from the virus at (12, 4), so that contact begins only when the shield is
        // moved, after the starting values are read.
        SceneObject* shield = shieldFirst ? &shieldAt({30, 30, 0}) : nullptr;
        virusMutadoComportamiento& v = makeMutatedVirus(w.engine, at);
        v.porcentajeSoltar = 1;
        // With both chances at 1, each death drops a pickup and that pickup is a coin, so counting
        // coins counts the deaths' drops.
        v.porcentajeMoneda = 1;
        if (!shield) shield = &shieldAt({30, 30, 0});
        w.frames(1);
        const Handle<SceneObject> obj = v.object().handle();
        const int before = points();
        const int coins = copiesOf(w.engine, "moneda");
        shield->transform().setPosition(at);
        const double t0 = now();
        w.frames(2);

        // Each death pays its 5000, but no counted hit adds 500.
        EXPECT_EQ(points() - before, 2 * 5000);
        EXPECT_EQ(copiesOf(w.engine, "moneda") - coins, 2) << "two pickup chances";
        EXPECT_EQ(obj->get<Animator>()->count("muerto"), 1);
        EXPECT_EQ(obj->get<Animator>()->count("damage"), 1) << "the virus's own side";
        EXPECT_TRUE(aliveAt(obj, t0 + 1.75));
        EXPECT_FALSE(aliveAt(obj, t0 + 1.9)) << "the shorter of 1.8 s and 2 s";
        // The next pass puts its virus at the same spot, where a leftover shield would touch it
        // too early.
        w.engine.destroy(*shield);
        w.frames(1);
    }
}

// Death by contact differs from death by a hit: the capsule goes and 500 is paid in both, but here
// the hit area stays active.
TEST_F(Viruses, NormalVirusDiesOnTheShieldKeepingItsHitArea) {
    bromwelComportamiento& v = makeNormalVirus(w.engine, {12, 4, 0});
    v.porcentajeSoltar = 0;
    w.frames(1);
    const Handle<SceneObject> obj = v.object().handle();
    const int before = points();
    shieldAt({12, 4, 0});
    w.frames(2);
    EXPECT_EQ(points() - before, 500);
    EXPECT_TRUE(obj->transform().find("bromwelDania")->object().active());
    EXPECT_EQ(obj->get<CapsuleCollider>(), nullptr);
}

// The cases run in order on one virus, since within 2 units it keeps its last facing: 1.5 shows
// yaw 0 after 3, but 180 after -3. Only at 2.5 does it turn back.
TEST_F(Viruses, MutatedVirusTurnsToThePlayerOnlyBeyondTwoUnits) {
    virusMutadoComportamiento& v = makeMutatedVirus(w.engine);
    w.frames(1);
    const float px = s->player.transform().position().x;
    Transform& t = v.transform();
    Transform& canvas = v.canvasVirusMutado->transform();
    struct Case {
        float dx;
        float yaw;
    };
    // Right of the player it shows as drawn; left of it, turned; within 2 units as before.
    for (const Case c : {Case{3, 0}, Case{1.5f, 0}, Case{-3, 180}, Case{-1.5f, 180},
                         Case{1.5f, 180}, Case{2.5f, 0}}) {
        SCOPED_TRACE(c.dx);
        t.setPosition({px + c.dx, 0, 0});
        w.frames(1);
        EXPECT_NEAR(t.eulerAngles().y, c.yaw, 1e-3);
        // A yaw of 0 can come back as a value just under 360, so both ends of the range are
        // accepted.
        const float cy = canvas.eulerAngles().y;
        EXPECT_TRUE(cy < 1e-3f || cy > 360 - 1e-3f) << "the bar never shows mirrored: " << cy;
    }
}

TEST_F(Viruses, ExplosionNeverRepeatsTheHeldClipAndASingleClipStillPlays) {
    bromwelComportamiento& v = makeNormalVirus(w.engine);
    w.frames(1);
    AudioSource& audio = *v.object().get<AudioSource>();
    // The pick varies, so one draw proves little; thirty in a row give a repeat many chances to
    // show.
    for (int i = 0; i < 30; ++i) {
        const ClipRef held = audio.clip();
        v.startSequence("Bomba");
        EXPECT_NE(audio.clip(), held) << i;
    }
    // Lets the thirty sequences end, so that the running count below covers only the new one.
    runUntil(w, now() + 1);
    // One clip that the source already holds: played again, once, with no endless re-pick.
    v.sonidoDamage = {w.engine.assets().clip("boom1")};
    audio.setClip(v.sonidoDamage[0]);
    const std::size_t plays = audio.played().size();
    const std::size_t starts = w.events("sequenceStarted").size();
    v.startSequence("Bomba");
    EXPECT_EQ(audio.played().size(), plays + 1);
    EXPECT_EQ(w.events("sequenceStarted").size(), starts + 1);
    // And the sequence lasts the clip's length.
    EXPECT_EQ(v.runningSequences("Bomba"), 1);
    runUntil(w, now() + 0.65);
    EXPECT_EQ(v.runningSequences("Bomba"), 0);
}

TEST_F(Viruses, GuardFinishesAVirusWhoseCapsuleWasRemovedButNotOneDying) {
    virusMutadoComportamiento& v = makeMutatedVirus(w.engine);
    v.porcentajeSoltar = 0;
    // With 300 health the guard's 100 damage leaves 200, so the object's removal cannot come from
    // the virus's own death.
    v.saludStart = 300;
    v.object().add<seguroCollider>().virusActual = seguroCollider::tipoVirus::virusMutado;
    w.frames(1);
    const Handle<SceneObject> obj = v.object().handle();
    CapsuleCollider& capsule = *obj->get<CapsuleCollider>();

    capsule.setEnabled(false);
    w.frames(3);
    EXPECT_EQ(v.salud, 300) << "a disabled capsule still counts as present";

    const int before = points();
    // Removal, unlike disabling, is what the guard reacts to. `capsule` dangles from here, and `v`
    // does after the next frame.
    w.engine.removeNow(capsule);
    w.frames(1);
    EXPECT_TRUE(obj.empty()) << "destroyed at the end of the same frame";
    EXPECT_EQ(points() - before, 500) << "100 damage of 300: a counted hit, no death";

    // A virus killed by a hit has lost its capsule too; its own death is left to run.
    bromwelComportamiento& n = makeNormalVirus(w.engine);
    n.porcentajeSoltar = 0;
    // The hit removes the capsule, the very state the guard looks for; a guard that stepped in
    // would pay again or remove the virus before 1.1 s.
    n.object().add<seguroCollider>();
    w.frames(1);
    const Handle<SceneObject> normal = n.object().handle();
    const int before2 = points();
    const double t0 = now();
    n.RecibeDamage(1);
    w.frames(2);
    EXPECT_EQ(points() - before2, 500) << "paid once";
    EXPECT_TRUE(aliveAt(normal, t0 + 1.1)) << "the leap is not cut short";
}

}  // namespace
}  // namespace mx::test
