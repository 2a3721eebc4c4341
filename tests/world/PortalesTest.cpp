// Teleporters and the bar doors: the door cycle's timings driven by a random teleporter, the
// random choice of destination, an empty destination list, and the lock of a pair of portals.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/media/AudioSource.h"
#include "core/physics/Body.h"
#include "core/physics/BoxCollider.h"
#include "core/physics/CircleCollider.h"
#include "core/scene/SceneLoader.h"
#include "tests/support/Harness.h"
#include "world/gestorPortales.h"
#include "world/teletransporte.h"
#include "world/teletransporteNuevo.h"

namespace mx {
namespace {

// A binary frame length, so that waits end on exact frames; each frame runs one or two
// physics steps, so every contact is seen within the frame it happens in.
constexpr float kDt = 1.0f / 32;

SceneObject& at(test::World& w, const std::string& name, Vec3 p) {
    SceneObject& o = w.object(name);
    o.transform().setPosition(p);
    return o;
}

SceneObject& player(test::World& w, Vec3 p, const char* tag = "Player") {
    SceneObject& o = at(w, tag, p);
    o.setTag(tag);
    o.add<Body>().setGravityScale(0);
    o.add<CircleCollider>().setRadius(0.2f);
    return o;
}

BoxCollider& sensor(SceneObject& o) {
    auto& c = o.add<BoxCollider>();
    c.setSensor(true);
    return c;
}

struct Doors {
    SceneObject* manager;
    gestorPortales* gestor;
    std::vector<SceneObject*> doors;
};

Doors doors(test::World& w, float valor3) {
    Doors d;
    d.manager = &w.object("GestorPortales");
    d.gestor = &d.manager->add<gestorPortales>();
    d.gestor->valor3 = valor3;
    Handle<SceneObject>* fields[] = {&d.gestor->nuevoPortal1, &d.gestor->nuevoPortal2,
                                     &d.gestor->nuevoPortal3, &d.gestor->nuevoPortal4,
                                     &d.gestor->nuevoPortal5, &d.gestor->nuevoPortal6,
                                     &d.gestor->nuevoPortal7, &d.gestor->nuevoPortal8};
    for (int i = 0; i < 8; ++i) {
        SceneObject& door = at(w, "Bar" + std::to_string(i + 1), {20.0f + 2 * i, 5, 0});
        door.add<Animator>();
        door.add<BoxCollider>();
        *fields[i] = door.handle();
        d.doors.push_back(&door);
    }
    return d;
}

teletransporteNuevo& randomTeleporter(test::World& w, SceneObject& jugador, const Doors& d,
                                      std::vector<Vec3> destinations) {
    SceneObject& o = at(w, "Teletransporte", {0, 0, 0});
    sensor(o);
    o.add<AudioSource>();
    o.add<Animator>();
    auto& t = o.add<teletransporteNuevo>();
    t.miPuntoRespawn = std::move(destinations);
    t.jugador = jugador.handle();
    t.GestorPortales = d.manager->handle();
    return t;
}

/// Door triggers of the trace: "<trigger>@<enabled>" per door 1, in order.
std::vector<std::string> firstDoorTriggers(const test::World& w) {
    std::vector<std::string> out;
    for (const auto& ev : w.events("trigger"))
        if (ev.data["object"] == "Bar1")
            out.push_back(ev.data["trigger"].get<std::string>() +
                          (ev.data["enabled"].get<bool>() ? "@on" : "@off"));
    return out;
}

bool all(const Doors& d, bool (*test)(const SceneObject&)) {
    for (const SceneObject* door : d.doors)
        if (!test(*door)) return false;
    return true;
}
bool animatorOn(const SceneObject& o) { return o.get<Animator>()->enabled(); }
bool animatorOff(const SceneObject& o) { return !o.get<Animator>()->enabled(); }
bool colliderOn(const SceneObject& o) { return o.get<BoxCollider>()->enabled(); }
bool colliderOff(const SceneObject& o) { return !o.get<BoxCollider>()->enabled(); }

TEST(GestorPortales, TheDoorCycleAsTheRandomTeleporterDrivesIt) {
    for (float valor3 : {1.0f, 0.0f}) {
        SCOPED_TRACE(valor3);
        test::World w;
        SceneObject& jugador = player(w, {-5, 0, 0});
        Doors d = doors(w, valor3);
        randomTeleporter(w, jugador, d, {{8, 8, 0}});
        w.frames(2, kDt);
        EXPECT_TRUE(all(d, animatorOff)) << "the doors stand still from the first frame";
        EXPECT_TRUE(all(d, colliderOn));

        jugador.transform().setPosition({0, 0, 0});
        w.frames(1, kDt);  // the step finds the player in the teleporter
        const double start = w.engine.time();
        EXPECT_EQ(jugador.transform().position(), Vec3(8, 8, 0));
        EXPECT_TRUE(all(d, animatorOn));
        EXPECT_TRUE(all(d, colliderOff));
        w.frames(1, kDt);  // the player has left the area: the doors close fully
        EXPECT_EQ(
            firstDoorTriggers(w),
            (std::vector<std::string>{"abierto@off", "abierto@off", "abierto@on", "cerrado@on",
                                      "cerradoDelTodo@on", "cerradoDelTodo@on"}));

        // The animators stop 2.5 s into the cycle, the colliders come back valor3 s later.
        double animatorsStopped = -1, collidersBack = -1;
        while (w.engine.time() < start + 5) {
            w.frames(1, kDt);
            if (animatorsStopped < 0 && all(d, animatorOff)) animatorsStopped = w.engine.time();
            if (collidersBack < 0 && all(d, colliderOn)) collidersBack = w.engine.time();
            if (animatorsStopped < 0) {
                EXPECT_TRUE(all(d, colliderOff));
            }
        }
        EXPECT_NEAR(animatorsStopped - start, 2.5, kDt / 2);
        // With valor3 0 the colliders come back on the frame after the animators stop.
        const double off = valor3 > 0 ? valor3 : kDt;
        EXPECT_NEAR(collidersBack - animatorsStopped, off, kDt / 2);
        // Still: triggers fired now do not move them.
        d.gestor->CerrandoBares();
        EXPECT_TRUE(all(d, animatorOff));
    }
}

TEST(GestorPortales, CyclesCloseTogetherRunSideBySide) {
    test::World w;
    Doors d = doors(w, 1);
    w.frames(1, kDt);
    d.gestor->DesactivarColiders();
    w.run(1, kDt);
    d.gestor->DesactivarColiders();
    w.run(2.5f, kDt);  // 3.5 s: the first cycle switches them back on, the second's are off
    EXPECT_TRUE(all(d, colliderOn)) << "the earlier cycle switches them back on";
    EXPECT_EQ(d.gestor->runningSequences("AccionColiders"), 1);
    w.run(1, kDt);  // 4.5 s: the second cycle ends
    EXPECT_TRUE(all(d, colliderOn));
    EXPECT_EQ(d.gestor->runningSequences("AccionColiders"), 0);
}

TEST(TeletransporteNuevo, TheDrawCoversEveryDestination) {
    test::World w;
    SceneObject& jugador = player(w, {-5, 0, 0});
    Doors d = doors(w, 0);
    const std::vector<Vec3> three = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    auto& t = randomTeleporter(w, jugador, d, three);
    w.frames(1, kDt);
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        t.EligeCoordenadas();
        ASSERT_GE(t.respawnActual, 0);
        ASSERT_LT(t.respawnActual, 3);
        seen.insert(t.respawnActual);
        EXPECT_EQ(jugador.transform().position(), three[static_cast<std::size_t>(t.respawnActual)]);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));

    t.miPuntoRespawn = {{7, 7, 0}};
    for (int i = 0; i < 5; ++i) {
        t.EligeCoordenadas();
        EXPECT_EQ(t.respawnActual, 0);
        EXPECT_EQ(jugador.transform().position(), Vec3(7, 7, 0));
    }
    // Emptied in code: nothing drawn, no one moved, no index out of range.
    t.miPuntoRespawn.clear();
    t.EligeCoordenadas();
    EXPECT_EQ(t.respawnActual, 0);
    EXPECT_EQ(jugador.transform().position(), Vec3(7, 7, 0));
}

TEST(TeletransporteNuevo, AnyColliderLeavingClosesTheDoorsButOnlyThePlayerIsSent) {
    test::World w;
    SceneObject& jugador = player(w, {-5, 0, 0});
    SceneObject& virus = player(w, {-5, 3, 0}, "enemigo");
    Doors d = doors(w, 0);
    randomTeleporter(w, jugador, d, {{8, 8, 0}});
    w.frames(1, kDt);
    virus.transform().setPosition({0, 0, 0});
    w.frames(3, kDt);
    EXPECT_EQ(virus.transform().position(), Vec3(0, 0, 0)) << "not the player: not sent";
    EXPECT_TRUE(firstDoorTriggers(w).empty());
    virus.transform().setPosition({0, 5, 0});
    w.frames(2, kDt);
    EXPECT_EQ(firstDoorTriggers(w), std::vector<std::string>{"cerradoDelTodo@off"});
}

TEST(TeletransporteNuevo, SceneDataWithoutDestinationsIsRefused) {
    test::World w;
    const Json scene = Json::parse(R"({"objects": [
        {"name": "Teletransporte", "components": [{"type": "teletransporteNuevo"}]}]})");
    const SceneDoc doc = parseScene(scene, "scenes/portales.json", w.engine.layerNames);
    try {
        buildScene(w.engine, doc);
        FAIL() << "loaded";
    } catch (const LoadError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("scenes/portales.json"), std::string::npos) << m;
        EXPECT_NE(m.find("Teletransporte"), std::string::npos) << m;
        EXPECT_NE(m.find("miPuntoRespawn"), std::string::npos) << m;
    }
    EXPECT_TRUE(w.engine.roots().empty());
}

struct Pair {
    SceneObject* a;
    SceneObject* b;
    teletransporte* ta;
    teletransporte* tb;
};

// Portal A at x 0 sends to x 10, inside portal B, which sends back to x 0, inside A.
Pair portalPair(test::World& w) {
    w.engine.assets().addClip({"zas", 0.5f});
    Pair p;
    p.a = &at(w, "PortalA", {0, 0, 0});
    p.b = &at(w, "PortalB", {10, 0, 0});
    for (SceneObject* o : {p.a, p.b}) {
        sensor(*o);
        o->add<Animator>();
        o->add<AudioSource>();
    }
    p.ta = &p.a->add<teletransporte>();
    p.tb = &p.b->add<teletransporte>();
    p.ta->misCoordenadas = {10, 0, 0};
    p.tb->misCoordenadas = {0, 0, 0};
    p.ta->otroPortal = p.b->handle();
    p.tb->otroPortal = p.a->handle();
    p.ta->miTeletransporte = p.tb->miTeletransporte = w.engine.assets().clip("zas");
    return p;
}

TEST(Teletransporte, ThePairLockKeepsThePlayerFromBouncingBack) {
    test::World w;
    SceneObject& jugador = player(w, {-5, 0, 0});
    Pair p = portalPair(w);
    w.frames(1, kDt);
    jugador.transform().setPosition({0, 0, 0});
    w.frames(1, kDt);
    EXPECT_EQ(jugador.transform().position(), Vec3(10, 0, 0));
    EXPECT_TRUE(p.ta->puedeTeletransportar);
    EXPECT_TRUE(p.tb->puedeTeletransportar);
    // Left A and arrived in B, in this frame or the next.
    while (p.a->get<Animator>()->count("damage2") == 0) w.frames(1, kDt);
    const double left = w.engine.time();
    EXPECT_EQ(p.a->get<Animator>()->fired(), (std::vector<std::string>{"damage", "damage2"}));
    EXPECT_EQ(p.b->get<Animator>()->fired(), std::vector<std::string>{"damage"});
    EXPECT_EQ(jugador.transform().position(), Vec3(10, 0, 0)) << "not sent back";

    // Entering A while locked: "damage" and nothing else.
    jugador.transform().setPosition({5, 0, 0});
    w.frames(1, kDt);
    jugador.transform().setPosition({0, 0, 0});
    w.frames(1, kDt);
    EXPECT_EQ(jugador.transform().position(), Vec3(0, 0, 0));
    EXPECT_EQ(p.a->get<Animator>()->count("damage"), 2);
    EXPECT_EQ(p.a->get<AudioSource>()->played().size(), 1u);
    EXPECT_EQ(p.b->get<AudioSource>()->played().size(), 0u);

    // A's check 2 s after the player left it clears both halves.
    while (p.ta->puedeTeletransportar && w.engine.time() < left + 3) w.frames(1, kDt);
    EXPECT_NEAR(w.engine.time() - left, 2.0, kDt / 2);
    EXPECT_FALSE(p.tb->puedeTeletransportar);
    // Unlocked, the player standing in A is not sent: only a new entry teleports.
    w.run(1, kDt);
    EXPECT_EQ(jugador.transform().position(), Vec3(0, 0, 0));
    jugador.transform().setPosition({-5, 0, 0});
    w.frames(1, kDt);
    jugador.transform().setPosition({0, 0, 0});
    w.frames(1, kDt);
    EXPECT_EQ(jugador.transform().position(), Vec3(10, 0, 0));
    EXPECT_EQ(p.a->get<AudioSource>()->played().size(), 2u);
    // A's check ran again 2 s after it cleared the lock, and clears this newer one: at 4 s
    // from the first exit, before the exit just made would.
    ASSERT_TRUE(p.ta->puedeTeletransportar);
    while (p.ta->puedeTeletransportar && w.engine.time() < left + 6) w.frames(1, kDt);
    EXPECT_NEAR(w.engine.time() - left, 4.0, kDt / 2);
}

}  // namespace
}  // namespace mx
