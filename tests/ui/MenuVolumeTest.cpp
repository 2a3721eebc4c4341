// The volume sliders of the menu and of the pause panel show the mixer's level each time they
// come on: a menu opened again shows the levels the player left, and reading them moves
// nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/scene/Runner.h"
#include "game/Behaviours.h"
#include "tests/settings/TempFolder.h"

namespace mx {
namespace {

float sliderValue(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path)
            for (const auto& c : o["components"])
                if (c["type"] == "Slider") return c["fields"]["value"].get<float>();
    ADD_FAILURE() << "no slider " << path;
    return 0;
}

TEST(MenuVolume, TheMenuOpenedAgainShowsTheMixersLevels) {
    registerAll(ComponentRegistry::global());
    test::TempFolder dir;
    RunOptions o;
    o.root = MX_DATA_DIR;
    o.scene = "01menu";
    o.seconds = 1;
    o.printLog = false;
    o.recordTrace = true;
    o.dumpFile = dir / "menu.json";
    o.inputScript = dir / "volumen.txt";
    std::ofstream(o.inputScript) << "0.1 slider CanvasVolumen/SliderMusica -40\n"
                                    "0.1 slider CanvasVolumen/SliderEfectos -20\n"
                                    "0.2 load 01menu\n";
    std::ostringstream out, err;
    HeadlessRun run(o, out, err);
    ASSERT_EQ(run.prepare(), kExitOk) << err.str();
    ASSERT_EQ(run.run(), kExitOk) << err.str();
    std::ifstream in(o.dumpFile);
    const nlohmann::json dump = nlohmann::json::parse(in);
    EXPECT_EQ(run.engine().trace().ofKind("sceneLoaded").size(), 2u);
    EXPECT_EQ(sliderValue(dump, "CanvasVolumen/SliderMusica"), -40);
    EXPECT_EQ(sliderValue(dump, "CanvasVolumen/SliderEfectos"), -20);
    EXPECT_EQ(dump["mixer"]["volMusica"], -40.0);
    EXPECT_EQ(dump["mixer"]["volEfectos"], -20.0);
    EXPECT_EQ(run.engine().trace().ofKind("mixer").size(), 2u) << "showing a level sets nothing";
}

}  // namespace
}  // namespace mx
