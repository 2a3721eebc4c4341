// The bundled bosses test scene played headless with its input script: both shooters fire on
// their schedules, the stick boss is beaten and a new one made, the player's radishes break the
// trench twice and it is rebuilt, the spawner adds a trench, and the shooting boss dies and comes
// back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bosses/miGumbarComportamiento.h"
#include "bosses/miTrinchera.h"
#include "core/scene/Runner.h"
#include "game/Behaviours.h"

namespace mx {
namespace {

std::vector<double> timesOf(const Engine& e, const char* kind, const char* key, const char* value,
                            const char* object = nullptr) {
    std::vector<double> out;
    for (const auto& ev : e.trace().ofKind(kind))
        if (ev.data.value(key, "") == value && (!object || ev.data.value("object", "") == object))
            out.push_back(ev.time);
    return out;
}

TEST(BossTestScene, ScriptRunsEveryBossThroughItsShotsDeathsAndReturns) {
    registerAll(ComponentRegistry::global());
    RunOptions o;
    o.root = MX_DATA_DIR;
    o.scene = "bosses_test";
    o.inputScript = std::string(MX_DATA_DIR) + "/scenes/scripts/bosses_test.txt";
    o.seconds = 16;
    o.recordTrace = true;
    o.printLog = false;
    std::ostringstream out, err;
    HeadlessRun run(o, out, err);
    ASSERT_EQ(run.prepare(), kExitOk) << err.str();
    ASSERT_EQ(run.run(), kExitOk) << err.str();
    EXPECT_EQ(err.str(), "");
    const Engine& e = run.engine();

    // The shooting boss fires from 3 s (the player's collider on) every 3 s and a frame, not
    // while it is hidden (12 to 15 s); each shot 0.7 s after its trigger.
    const std::vector<double> ataque = timesOf(e, "trigger", "trigger", "ataque", "gumbar");
    ASSERT_EQ(ataque.size(), 4u);
    EXPECT_NEAR(ataque[0], 3.0, 0.05);
    for (std::size_t i = 1; i < 3; ++i) EXPECT_NEAR(ataque[i] - ataque[i - 1], 3.0, 0.02);
    EXPECT_NEAR(ataque[3], 15.0, 0.05) << "at once on its return";
    const std::vector<double> virus = timesOf(e, "trigger", "trigger", "ataque", "virusDisparo");
    EXPECT_EQ(virus.size(), 2u) << "at about 4 and 8 s, then it dies at 9.5 s";
    const std::vector<double> shots = timesOf(e, "objectCreated", "source", "balaGumbar");
    EXPECT_EQ(shots.size(), ataque.size());
    EXPECT_EQ(timesOf(e, "objectCreated", "source", "gritoSordo").size(), virus.size());
    EXPECT_NEAR(shots[0] - ataque[0], 0.7, 0.02);

    // The stick boss dies for good at 6.5 s and goes 1.15 s later; the zone makes a new one.
    const std::vector<double> kortelDeaths = timesOf(e, "trigger", "trigger", "muerto", "kortel");
    ASSERT_EQ(kortelDeaths.size(), 1u);
    const std::vector<double> gone = timesOf(e, "objectDestroyed", "path", "kortel");
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_NEAR(gone[0] - kortelDeaths[0], 1.15, 0.02);
    EXPECT_EQ(timesOf(e, "objectCreated", "source", "kortel").size(), 1u);

    // Four radishes reach the trench by its tag: it breaks at 0 and again at exactly 0, the
    // last hit only plays "damage"; it is back with 100. The spawner's trench appears at 5 s.
    EXPECT_EQ(timesOf(e, "trigger", "trigger", "damage", "trinchera").size(), 4u);
    EXPECT_EQ(timesOf(e, "trigger", "trigger", "muerte", "trinchera").size(), 2u);
    const std::vector<double> spawned = timesOf(e, "objectCreated", "source", "trinchera");
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_NEAR(spawned[0], 5.0, 0.05);
    int trenches = 0;
    for (SceneObject* t : e.findAllTagged("trinchera")) {
        ++trenches;
        EXPECT_EQ(t->get<miTrinchera>()->salud, 100);
    }
    EXPECT_EQ(trenches, 2) << "both standing at the end";

    // The shooting boss's death, and its return 0.5 + 3 s later with full health.
    int muertes = 0;
    for (const auto& line : e.trace().lines()) muertes += line == "ha entrado en la muerte";
    EXPECT_EQ(muertes, 1);
    const SceneObject* gumbar = e.find("gumbar");
    ASSERT_NE(gumbar, nullptr);
    EXPECT_EQ(gumbar->get<miGumbarComportamiento>()->salud, 100);
    EXPECT_EQ(gumbar->get<miGumbarComportamiento>()->barraSalud->fillAmount(), 1);
}

}  // namespace
}  // namespace mx
