// The bundled player test scene played headless with its input script: damage, death, the
// respawns with their interstitials, the rewarded video, and game over 2 s after the last death.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/scene/Runner.h"
#include "game/Behaviours.h"

namespace mx {
namespace {

std::vector<double> timesOf(const Engine& e, const char* kind, const char* key, const char* value) {
    std::vector<double> out;
    for (const auto& ev : e.trace().ofKind(kind))
        if (ev.data.value(key, "") == value) out.push_back(ev.time);
    return out;
}

TEST(PlayerTestScene, ScriptTakesThePlayerThroughDeathRespawnAndGameOver) {
    registerAll(ComponentRegistry::global());
    RunOptions o;
    o.root = MX_DATA_DIR;
    o.scene = "player_test";
    o.inputScript = std::string(MX_DATA_DIR) + "/scenes/scripts/player_death.txt";
    o.seconds = 22;
    o.recordTrace = true;
    std::ostringstream out, err;
    HeadlessRun run(o, out, err);
    ASSERT_EQ(run.prepare(), kExitOk) << err.str();
    ASSERT_EQ(run.run(), kExitOk) << err.str();
    const Engine& e = run.engine();

    // The player stands on the spikes from about 2 s, but its hit area only comes on at 3 s.
    const std::vector<double> hits = timesOf(e, "trigger", "trigger", "damage");
    ASSERT_GE(hits.size(), 2u);
    EXPECT_GT(hits[0], 3.0);
    EXPECT_LT(hits[0], 3.1);

    // Deaths at 4.5, 10.5, 14.5 and 18.5 s (the refill at 8.1 s gives back the first life);
    // respawns 3 s after each death that leaves a life.
    const std::vector<double> deaths = timesOf(e, "trigger", "trigger", "muerto");
    const std::vector<double> respawns = timesOf(e, "trigger", "trigger", "respawn");
    ASSERT_EQ(deaths.size(), 4u);
    ASSERT_EQ(respawns.size(), 3u);
    for (std::size_t i = 0; i < respawns.size(); ++i)
        EXPECT_NEAR(respawns[i] - deaths[i], 3.0, 0.04) << i;
    // One interstitial per respawn, at the respawn; the rewarded video in between.
    const std::vector<double> interstitials = timesOf(e, "advertShown", "placement", "");
    ASSERT_EQ(interstitials.size(), 3u);
    for (std::size_t i = 0; i < respawns.size(); ++i)
        EXPECT_DOUBLE_EQ(interstitials[i], respawns[i]);
    EXPECT_EQ(timesOf(e, "advertShown", "placement", "recompensa").size(), 1u);
    // The last death loads "gameOver" 2 s later, with no respawn.
    const std::vector<double> loads = timesOf(e, "sceneLoaded", "name", "gameOver");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_NEAR(loads[0] - deaths.back(), 2.0, 0.02);
    EXPECT_EQ(e.sceneName(), "gameOver");

    const std::string log = out.str();
    for (const char* line :
         {"atacar\n", "disparador\n", "disparadorCuatro\n", "premiar\n", "Hay internet\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

}  // namespace
}  // namespace mx
