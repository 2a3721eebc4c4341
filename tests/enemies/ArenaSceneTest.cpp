// The bundled arena played headless from its input script: viruses spawn at the edges of the
// view, chase and hurt the player, die from its radishes and drop pickups, with the walkers,
// the tank, the roller, the zones and the practice virus around them, and no fault reported.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "core/scene/Runner.h"
#include "game/Behaviours.h"

namespace mx {
namespace {

struct ArenaRun {
    std::ostringstream out, err;
    mutable HeadlessRun run;
    explicit ArenaRun(double seconds) : run(options(seconds), out, err) {}
    static RunOptions options(double seconds) {
        registerAll(ComponentRegistry::global());
        RunOptions o;
        o.root = MX_DATA_DIR;
        o.scene = "arena";
        o.inputScript = std::string(MX_DATA_DIR) + "/scenes/scripts/arena.txt";
        o.seconds = seconds;
        o.recordTrace = true;
        o.printLog = false;
        return o;
    }
    [[nodiscard]] const Engine& e() const { return run.engine(); }
    /// Objects copied from one of the templates.
    [[nodiscard]] int created(std::set<std::string> sources) const {
        int n = 0;
        for (const auto& ev : e().trace().ofKind("objectCreated"))
            if (sources.count(ev.data.value("source", ""))) ++n;
        return n;
    }
    /// Triggers of that name fired on objects of that name.
    [[nodiscard]] int triggers(const std::string& object, const std::string& trigger) const {
        int n = 0;
        for (const auto& ev : e().trace().ofKind("trigger"))
            if (ev.data.value("object", "") == object && ev.data.value("trigger", "") == trigger)
                ++n;
        return n;
    }
    [[nodiscard]] int lines(const std::string& text) const {
        int n = 0;
        for (const auto& l : e().trace().lines()) n += l == text;
        return n;
    }
};

/// What every run of the arena must show, whatever its length.
void expectTheArenaLives(const ArenaRun& a) {
    EXPECT_EQ(a.e().sceneName(), "arena");  // refilled lives: never game over
    EXPECT_GT(a.created({"bromwel"}), 5);
    EXPECT_GT(a.lines("ha chocado"), 0);  // a virus's hit area reached the player
    EXPECT_GT(a.triggers("Player", "damage"), 3);
    EXPECT_GT(a.triggers("bromwel", "muerto"), 2);
    EXPECT_GT(a.created({"moneda", "itemSalud", "cerveza"}), 0);
    EXPECT_GT(a.created({"chispasRabano"}), 10);
    EXPECT_GT(a.triggers("Tanque", "movimientoNormal"), 0);
    EXPECT_GT(a.triggers("SoporteRodillo/Rodillo", "rodilloMovimientoInverso"), 0);
    // Only the script's own note about the commands after the end may reach standard error.
    std::istringstream err(a.err.str());
    for (std::string line; std::getline(err, line);)
        EXPECT_NE(line.find("timed after the end of the run"), std::string::npos) << line;
}

TEST(ArenaScene, SeventyFiveSecondsOfBothWaves) {
    ArenaRun a(75);
    ASSERT_EQ(a.run.prepare(), kExitOk) << a.err.str();
    ASSERT_EQ(a.run.run(), kExitOk) << a.err.str();
    expectTheArenaLives(a);
    // The second wave is on from 40 s: its slow spawner's first pair comes 30 s later.
    EXPECT_EQ(a.created({"virusMutado"}), 2);
}

// The documented five minutes, to the end: the crowd of the last minutes (spawners at their
// fastest) neither ends the run nor fills the physics' contact budget. About 25 s under the
// sanitizers, 3 s in a release build.
TEST(ArenaScene, FiveMinutes) {
    ArenaRun a(300);
    ASSERT_EQ(a.run.prepare(), kExitOk) << a.err.str();
    ASSERT_EQ(a.run.run(), kExitOk) << a.err.str();
    expectTheArenaLives(a);
    EXPECT_GT(a.triggers("virusMutado", "damage"), 10);
    EXPECT_GT(a.triggers("virusMutado", "muerto"), 0);
}

}  // namespace
}  // namespace mx
