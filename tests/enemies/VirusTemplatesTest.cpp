// The bundled virus and pickup templates in the bundled player scene: the viruses chase and hurt
// the player, die from the damage protocol and leave pickups that the player collects.
#include <gtest/gtest.h>

#include <sstream>

#include "core/protocols/Damage.h"
#include "core/scene/Runner.h"
#include "enemies/bromwelComportamiento.h"
#include "enemies/virusMutadoComportamiento.h"
#include "game/Behaviours.h"
#include "player/jugadorEstado.h"

namespace mx {
namespace {

TEST(VirusTemplates, ChaseHurtDieAndDropPickupsThePlayerCollects) {
    registerAll(ComponentRegistry::global());
    RunOptions o;
    o.root = MX_DATA_DIR;
    o.scene = "player_test";
    o.recordTrace = true;
    o.printLog = false;
    std::ostringstream out, err;
    HeadlessRun run(o, out, err);
    ASSERT_EQ(run.prepare(), kExitOk) << err.str();
    Engine& e = run.engine();
    const auto frames = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) e.frame(1.0f / 60.0f);
    };
    e.find("Pinchos")->setActive(false);
    const Vec3 p = e.find("Player")->transform().position();
    SceneObject& normal = e.copy(*e.findTemplate("bromwel"), p + Vec3(6, 0, 0));
    SceneObject& mutado = e.copy(*e.findTemplate("virusMutado"), p + Vec3(-6, 3, 0));
    normal.get<bromwelComportamiento>()->porcentajeSoltar = 1;
    mutado.get<virusMutadoComportamiento>()->porcentajeSoltar = 1;
    const Handle<SceneObject> hn = normal.handle(), hm = mutado.handle();

    frames(8);  // the player's hit area is on from 3 s; the viruses reach it
    EXPECT_GE(e.trace().ofKind("log").size(), 1u);
    int chocado = 0;
    for (const auto& line : e.trace().lines()) chocado += line == "ha chocado";
    EXPECT_GE(chocado, 2) << "both hit areas hurt the player";
    jugadorEstado& player = *jugadorEstado::instacia;
    EXPECT_TRUE(player.salud < 100 || player.vidas < 3);

    const int before = e.dataAssets().get<Brisko>()->puntuacionJugador;
    EXPECT_TRUE(dealDamage(*hn, 25));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(dealDamage(*hm, 25));
    const int paid = e.dataAssets().get<Brisko>()->puntuacionJugador - before;
    EXPECT_GE(paid, 500 + 7000);
    frames(2.5);
    EXPECT_TRUE(hn.empty());
    EXPECT_TRUE(hm.empty());
    // At least two pickups were copied and drifted onto the player, who took them.
    int pickups = 0;
    for (const auto& ev : e.trace().ofKind("objectCreated"))
        pickups += ev.data.value("fromTemplate", false) &&
                   ev.data.value("source", "") != "bromwel" &&
                   ev.data.value("source", "") != "virusMutado";
    EXPECT_GE(pickups, 2);
    frames(6);
    EXPECT_GT(e.dataAssets().get<Brisko>()->puntuacionJugador - before, paid) << "collected";
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace mx
