// The bundled services test scene played headless with its input script: the extra-life
// panel's flashes, the social links, the contact panels, both share paths, rating on Android
// only, and the connectivity check that quits once the network is gone; seen in the log, the
// trace and the dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/scene/Runner.h"
#include "game/Behaviours.h"
#include "platform/png/LibPngEncoder.h"
#include "tests/settings/TempFolder.h"

namespace mx {
namespace {

nlohmann::json objectAt(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return o;
    ADD_FAILURE() << "no object " << path;
    return {};
}

TEST(ServicesTestScene, ScriptShowsEveryServiceInTheLogTraceAndDump) {
    registerAll(ComponentRegistry::global());
    test::TempFolder dir;
    RunOptions o;
    o.root = MX_DATA_DIR;
    o.scene = std::string(MX_DATA_DIR) + "/scenes/servicios_test.json";
    o.inputScript = std::string(MX_DATA_DIR) + "/scenes/scripts/servicios.txt";
    o.seconds = 30;
    o.recordTrace = true;
    o.dataDir = dir / "datos";
    o.dumpFile = dir / "final.json";
    RunServices services;
    services.imageEncoder = [] { return std::make_unique<LibPngEncoder>(); };
    std::ostringstream out, err;
    HeadlessRun run(o, out, err, std::move(services));
    ASSERT_EQ(run.prepare(), kExitOk) << err.str();
    ASSERT_EQ(run.run(), kExitOk) << err.str();
    EXPECT_EQ(err.str(), "") << "a clean scene reports nothing";
    const Engine& e = run.engine();

    // The four texts' languages as the scene starts, between them the first internet check.
    const std::string idioma = "Este sistema esta en otro idioma\n";
    EXPECT_EQ(out.str(), idioma + idioma + idioma + "Hay internet\n" + idioma +
                             "CLOSED\nhace la foto\nNo hay Internet, quito el juego\n");

    std::vector<std::string> urls;
    for (const auto& ev : e.trace().ofKind("urlOpened")) urls.push_back(ev.data["url"]);
    const std::string png = dir / "datos/2026-01-01-120000.png";
    EXPECT_EQ(urls,
              (std::vector<std::string>{
                  "https://www.youtube.com/@velundra", "https://www.linkedin.com/company/velundra",
                  "https://www.facebook.com/velundra", "file://" + png,
                  "market://details?id=com.Velundra.Morbelix",  // after "platform android"
              }));
    EXPECT_TRUE(std::filesystem::is_regular_file(png));
    EXPECT_EQ(e.trace().ofKind("shareRequested").size(), 1u);
    EXPECT_EQ(e.trace().ofKind("intentSent").size(), 1u) << "two presses, one intent";

    // The extra-life panel (valor 4, valorDos 0.25) came up at 4, 12 and 20 s: four flash
    // sounds each, 0.5 s apart.
    std::vector<double> flashes;
    for (const auto& ev : e.trace().ofKind("sound"))
        if (ev.data["clip"] == "vidaExtraDestello") flashes.push_back(ev.time);
    ASSERT_EQ(flashes.size(), 12u);
    for (std::size_t i = 0; i < flashes.size(); ++i)
        EXPECT_NEAR(flashes[i], 4.0 + 8.0 * static_cast<double>(i / 4) + 0.5 * (i % 4), 0.02) << i;

    // Offline from 10 s: the check at 20 s shows the notice, the game quits 3 s later.
    const auto quits = e.trace().ofKind("quit");
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_NEAR(quits[0].time, 23.0, 0.02);

    std::ifstream in(o.dumpFile);
    const nlohmann::json dump = nlohmann::json::parse(in);
    EXPECT_TRUE(objectAt(dump, "CanvasContacto/PanelRedes")["active"].get<bool>());
    EXPECT_FALSE(objectAt(dump, "CanvasContacto/PanelEmail")["active"].get<bool>());
    EXPECT_TRUE(objectAt(dump, "CanvasContacto/BotonEmail")["active"].get<bool>());
    EXPECT_FALSE(objectAt(dump, "CanvasContacto/BotonRedes")["active"].get<bool>());
    EXPECT_FALSE(objectAt(dump, "CanvasShare/PuntosDos")["active"].get<bool>());
    EXPECT_TRUE(objectAt(dump, "CanvasShare/BotonShare")["active"].get<bool>());
    EXPECT_FALSE(objectAt(dump, "CanvasAviso/NoHayInternet")["active"].get<bool>());
    const auto share = objectAt(dump, "CanvasShare")["components"][1];
    EXPECT_EQ(share["type"], "ShareImageCanvas");
    EXPECT_FALSE(share["fields"]["isProcessing"].get<bool>());
}

}  // namespace
}  // namespace mx
