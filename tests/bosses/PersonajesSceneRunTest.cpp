// The bundled characters and power-ups scene played headless with its input script: the
// friendly character's bill, the force shields, the item platform, the magic and the eight
// milestones that end in the final scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/scene/Runner.h"
#include "game/Behaviours.h"

namespace mx {
namespace {

using Json = nlohmann::json;

std::vector<double> timesOf(const Engine& e, const char* kind, const char* key, const char* value) {
    std::vector<double> out;
    for (const auto& ev : e.trace().ofKind(kind))
        if (ev.data.value(key, "") == value) out.push_back(ev.time);
    return out;
}

const Json* objectAt(const Json& dump, const std::string& path) {
    for (const Json& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

const Json* component(const Json& o, const std::string& type) {
    for (const Json& c : o["components"])
        if (c["type"] == type) return &c;
    return nullptr;
}

TEST(PersonajesTestScene, ScriptMeetsEveryCharacterAndPowerUp) {
    registerAll(ComponentRegistry::global());
    // The bundled script, its dumps written to a folder of the test's own.
    const std::filesystem::path dir =
        std::filesystem::path(MX_BINARY_DIR) / "test-data" / "personajes";
    std::filesystem::create_directories(dir);
    std::ifstream in(std::string(MX_DATA_DIR) + "/scenes/scripts/personajes_test.txt");
    std::ostringstream script;
    for (std::string line; std::getline(in, line);) {
        if (const auto at = line.find(" dump "); at != std::string::npos)
            line.replace(at, 6, " dump " + dir.string() + "/");
        script << line << '\n';
    }
    const std::string scriptFile = (dir / "personajes_test.txt").string();
    std::ofstream(scriptFile) << script.str();

    RunOptions o;
    o.root = MX_DATA_DIR;
    o.scene = std::string(MX_DATA_DIR) + "/scenes/personajes_test.json";
    o.inputScript = scriptFile;
    o.seconds = 21;
    o.recordTrace = true;
    o.printLog = false;
    std::ostringstream out, err;
    HeadlessRun run(o, out, err);
    ASSERT_EQ(run.prepare(), kExitOk) << err.str();
    ASSERT_EQ(run.run(), kExitOk) << err.str();
    EXPECT_EQ(err.str(), "") << "a clean scene";
    const Engine& e = run.engine();
    const auto dump = [&](const char* name) {
        std::ifstream f(dir / name);
        return Json::parse(f);
    };

    // The friendly character: its phrase once, the bill paid, the richer sign shown.
    EXPECT_EQ(timesOf(e, "sound", "clip", "fraseDumak").size(), 1u);
    const Json antes = dump("personajes_antes.json");
    // 1,200 - 500 + 50 (shield) + 500 (normal virus) + 50 (second shield) + 250 (platform).
    EXPECT_EQ(antes["playerRecord"]["puntuacionJugador"], 1550);
    // The first shield stopped the mutated virus A without harming it.
    const Json* a = objectAt(antes, "virusMutadoA");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ((*component(*a, "virusMutadoComportamiento"))["fields"]["salud"], 100);
    EXPECT_EQ(objectAt(antes, "bromwelA"), nullptr) << "the normal virus died";
    // The lighter activator ran its 5 s from 0.2 s and is spent.
    EXPECT_FALSE((*objectAt(antes, "activador"))["active"]);
    EXPECT_FALSE((*objectAt(antes, "CanvasActivador/gmagias16"))["active"]);
    EXPECT_EQ(timesOf(e, "sequenceStarted", "behaviour", "activador_Matavirus").size(), 17u);
    // The item platform paid once and flashed the screen.
    EXPECT_EQ(timesOf(e, "sound", "clip", "sonidoBoom").size(), 1u);
    EXPECT_EQ(timesOf(e, "sound", "clip", "powerUpEscudo").size(), 2u);

    // The magic: shaking 0.1 s after the press, frozen during it, twice as fast afterwards.
    const Json temblor = dump("personajes_temblor.json");
    const Json& noise = (*component(*objectAt(temblor, "CamaraVirtual"), "CameraNoise"))["fields"];
    EXPECT_FLOAT_EQ(noise["amplitudeGain"].get<float>(), 1.2f);
    EXPECT_FLOAT_EQ(noise["frequencyGain"].get<float>(), 2.0f);
    const Json magia = dump("personajes_magia.json");
    EXPECT_TRUE((*objectAt(magia, "jugador/mataVirus"))["active"]);
    EXPECT_NEAR((*objectAt(magia, "jugador"))["position"][0].get<double>(),
                (*objectAt(antes, "jugador"))["position"][0].get<double>(), 1e-3);
    EXPECT_EQ(objectAt(magia, "virusMutadoB"), nullptr) << "the shield killed both";
    EXPECT_EQ(objectAt(magia, "virusMutadoC"), nullptr);
    const Json despues = dump("personajes_despues.json");
    EXPECT_FALSE((*objectAt(despues, "jugador/mataVirus"))["active"]);
    for (int n = 1; n <= 16; ++n)
        EXPECT_FALSE((*objectAt(despues, "CanvasMagia/gmagias" + std::to_string(n)))["active"])
            << n;
    EXPECT_NEAR((*objectAt(despues, "jugador"))["position"][0].get<double>() -
                    (*objectAt(magia, "jugador"))["position"][0].get<double>(),
                4.0, 0.2)
        << "0.4 s at speed 10";

    // The milestones, a second each from the magic's points, then the final scene.
    const std::vector<double> loads = timesOf(e, "sceneLoaded", "name", "04escenaFinal");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_GT(loads[0], 11.5 + 8);
    EXPECT_LT(loads[0], 11.5 + 8.5);
    EXPECT_EQ(e.sceneName(), "04escenaFinal");
}

}  // namespace
}  // namespace mx
