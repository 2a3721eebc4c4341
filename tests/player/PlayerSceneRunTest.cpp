// The bundled player test scene played headless with its input script: damage, death, the
// respawns with their interstitials, the rewarded video, and game over 2 s after the last death.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/scene/BuildList.h"
#include "core/scene/Runner.h"
#include "core/ui/Widgets.h"
#include "game/Behaviours.h"
#include "tests/settings/TempFolder.h"

namespace mx {
namespace {

std::vector<double> timesOf(const Engine& e, const char* kind, const char* key, const char* value) {
    std::vector<double> out;
    for (const auto& ev : e.trace().ofKind(kind))
        if (ev.data.value(key, "") == value) out.push_back(ev.time);
    return out;
}

/// A traced run of a bundled scene with one of the bundled scripts.
RunOptions bundledRun(const char* scene, const char* script, double seconds) {
    registerAll(ComponentRegistry::global());
    RunOptions o;
    o.root = MX_DATA_DIR;
    o.scene = scene;
    o.inputScript = std::string(MX_DATA_DIR) + "/scenes/scripts/" + script;
    o.seconds = seconds;
    o.recordTrace = true;
    return o;
}

TEST(PlayerTestScene, ScriptTakesThePlayerThroughDeathRespawnAndGameOver) {
    const RunOptions o = bundledRun("player_test", "player_death.txt", 22);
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

TEST(WalkthroughScene, TheRespawnComesThreeSecondsAfterTheDeathWhileTheScreenIsDark) {
    // The bundled script, with its dumps going to a temporary folder.
    test::TempFolder tmp;
    ASSERT_TRUE(tmp.valid());
    RunOptions o = bundledRun("walkthrough", "walkthrough.txt", 12);
    std::ifstream in(o.inputScript);
    std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string into = " " + tmp.path().string() + "/";
    for (std::size_t at = 0; (at = script.find(" /tmp/", at)) != std::string::npos;
         at += into.size())
        script.replace(at, 6, into);
    o.inputScript = tmp / "walkthrough.txt";
    std::ofstream(o.inputScript) << script;
    std::ostringstream out, err;
    HeadlessRun run(o, out, err);
    ASSERT_EQ(run.prepare(), kExitOk) << err.str();
    Engine& e = run.engine();
    const Image* overlay = e.find("fundido")->get<Image>();
    std::vector<float> alphaAtRespawn;
    e.trace().addListener([&](const TraceEvent& ev) {
        if (ev.kind == "trigger" && ev.data.value("trigger", "") == "respawn")
            alphaAtRespawn.push_back(overlay->color().a);
    });
    // The script's dumps go to /tmp; the run itself is what matters here.
    ASSERT_EQ(run.run(), kExitOk) << err.str();
    EXPECT_EQ(err.str(), "") << "a clean scene prints nothing on standard error";

    const std::vector<double> deaths = timesOf(e, "trigger", "trigger", "muerto");
    const std::vector<double> respawns = timesOf(e, "trigger", "trigger", "respawn");
    ASSERT_EQ(deaths.size(), 1u);
    ASSERT_EQ(respawns.size(), 1u);
    EXPECT_NEAR(respawns[0] - deaths[0], 3.0, 0.04);
    ASSERT_EQ(alphaAtRespawn.size(), 1u);
    EXPECT_EQ(alphaAtRespawn[0], 1.0f) << "the player is moved while the overlay is opaque";
}

TEST(BundledScenes, LoadByFilePathFromAnywhereAndAsCopies) {
    registerAll(ComponentRegistry::global());
    test::TempFolder tmp;
    ASSERT_TRUE(tmp.valid());
    const std::string bundled = std::string(MX_DATA_DIR) + "/scenes/walkthrough.json";
    std::filesystem::create_directories(tmp.path() / "otra");
    const std::string sameName = (tmp.path() / "otra" / "walkthrough.json").string();
    const std::string otherName = tmp / "mia.json";
    std::filesystem::copy_file(bundled, sameName);
    std::filesystem::copy_file(bundled, otherName);
    struct Case {
        std::string scene;
        bool extra;  // runs as the entry after the build list's own, not as the list's entry
        const char* name;
    };
    const Case cases[] = {
        {bundled, false, "walkthrough"},
        {std::string(MX_DATA_DIR) + "/scenes/../scenes/player_test.json", false, "player_test"},
        {sameName, true, "walkthrough"},
        {otherName, true, "mia"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        RunOptions o;
        o.root = MX_DATA_DIR;
        o.scene = c.scene;
        o.frames = 2;
        std::ostringstream out, err;
        HeadlessRun run(o, out, err);
        ASSERT_EQ(run.prepare(), kExitOk) << err.str();
        ASSERT_EQ(run.run(), kExitOk) << err.str();
        // The build list's entry, or the one after the list's own.
        const BuildList list = readBuildList(o.root + "/scenes/build.json", o.root + "/scenes");
        EXPECT_EQ(run.engine().sceneIndex(),
                  c.extra ? static_cast<int>(list.scenes.size()) : list.find(c.name)->index);
        EXPECT_EQ(run.engine().sceneName(), c.name);
        EXPECT_NE(run.engine().findTagged("Player"), nullptr);
    }
}

}  // namespace
}  // namespace mx
