// The designer's reload: a headless run with --watch whose scene file and asset file are edited
// while it plays (a new object, a changed field, a broken file, the file mended, a picture's
// colour), each effect seen in the dump and the trace.
#include <gmock/gmock.h>

#include <map>
#include <sstream>

#include "SceneTestSupport.h"
#include "core/protocols/Brisko.h"
#include "core/scene/Runner.h"
#include "core/scene/StateDump.h"
#include "platform/desktop/InotifyFileWatch.h"

namespace mx::test {
namespace {

using ::testing::HasSubstr;
using OJson = nlohmann::ordered_json;

std::string scene(const std::string& mensaje, bool withNew) {
    std::string s = R"({"objects": [
      {"name": "Jugador", "tag": "Player"},
      {"name": "Cartel", "components": [{"type": "pruebaCampos", "fields": {"mensaje": ")" +
                    mensaje + R"("}}]})";
    if (withNew) s += R"(, {"name": "Nuevo"})";
    return s + "]}\n";
}

std::string assets(const std::string& colour) {
    return R"({"sprites": [{"name": "corazon", "width": 32, "height": 32, "color": ")" + colour +
           R"("}]})"
           "\n";
}

const OJson* objectNamed(const OJson& dump, const std::string& name) {
    for (const auto& o : dump["objects"])
        if (o["name"] == name) return &o;
    return nullptr;
}

class Watch : public SceneTest {
protected:
    TempFolder root_;
    std::ostringstream out_, err_;
};

TEST_F(Watch, EditsReloadTheSceneKeepingThePlayerAndABrokenOneIsShownUntilMended) {
    root_.write("scenes/build.json",
                R"({"scenes": [{"index": 0, "name": "nivel", "file": "nivel.json"}]})");
    const std::string sceneFile = root_.write("scenes/nivel.json", scene("hola", false));
    root_.write("scenes/otra.json", R"({"objects": []})");
    root_.write("assets/prueba.json", assets("#ff0000"));

    RunOptions o;
    o.root = root_.path().string();
    o.recordTrace = true;
    o.watch = true;
    o.seconds = 4;
    RunServices services;
    services.fileWatch = [] { return std::make_unique<InotifyFileWatch>(); };
    std::map<std::int64_t, OJson> dumps;  // the state just before the frame of each edit
    std::uint64_t cartelId = 0;
    services.beforeFrame = [&](Engine& e, std::int64_t n) {
        const auto edit = [&](const std::string& relative, const std::string& text) {
            dumps[n] = dumpState(e);
            root_.write(relative, text);
        };
        if (n == 5) {
            // The player walks on, scores and slows the game before the first edit.
            e.findTagged("Player")->transform().setPosition({5, 2, 0});
            e.dataAssets().get<Brisko>()->puntuacionJugador = 1234;
            e.setTimeScale(0.5f);
            edit("scenes/nivel.json", scene("hola", true));
        }
        if (n == 40) edit("scenes/nivel.json", scene("adios", true));
        if (n == 70) edit("scenes/otra.json", R"({"objects": [{"name": 7}]})");
        if (n == 100)
            edit("scenes/nivel.json", "{\"objects\": [\n  {\"name\": \"Jugador\",, }\n]}");
        if (n == 130) edit("scenes/nivel.json", scene("otra vez", true));
        if (n == 160) {
            cartelId = e.find("Cartel")->id();
            edit("assets/prueba.json", assets("#00ff00"));
        }
        if (n == 200) dumps[n] = dumpState(e);
    };
    HeadlessRun run(o, out_, err_, std::move(services));
    ASSERT_EQ(run.prepare(), kExitOk) << err_.str();
    ASSERT_EQ(run.run(), kExitOk) << err_.str();

    // A new object: there by the next edit, with the player where it was, the record's points
    // and the time scale kept.
    const OJson& afterNew = dumps.at(40);
    ASSERT_NE(objectNamed(afterNew, "Nuevo"), nullptr);
    EXPECT_EQ((*objectNamed(afterNew, "Jugador"))["position"], OJson::parse("[5.0, 2.0, 0.0]"));
    EXPECT_EQ(afterNew["playerRecord"]["puntuacionJugador"], 1234);
    EXPECT_EQ(afterNew["timeScale"], 0.5);
    // A changed field.
    const auto mensaje = [](const OJson& dump) {
        for (const auto& c : (*objectNamed(dump, "Cartel"))["components"])
            if (c["type"] == "pruebaCampos") return c["fields"]["mensaje"];
        return OJson();
    };
    EXPECT_EQ(mensaje(dumps.at(70)), "adios");
    // Another scene's file is not this scene's data: nothing happens.
    EXPECT_FALSE(dumps.at(100).contains("dataProblem"));
    // A broken file leaves the scene as it is and says where and why until it is mended.
    const OJson& broken = dumps.at(130);
    ASSERT_TRUE(broken.contains("dataProblem"));
    EXPECT_THAT(broken["dataProblem"].get<std::string>(),
                HasSubstr("nivel.json: malformed JSON at line 2"));
    EXPECT_EQ(mensaje(broken), "adios");
    const OJson& mended = dumps.at(160);
    EXPECT_FALSE(mended.contains("dataProblem"));
    EXPECT_EQ(mensaje(mended), "otra vez");
    // An asset file changes the picture in place, with no scene reload.
    EXPECT_EQ(run.engine().assets().sprite("corazon")->color, "#00ff00");
    EXPECT_EQ(run.engine().find("Cartel")->id(), cartelId);

    std::vector<std::string> what;
    for (const auto& ev : run.engine().trace().ofKind("dataReloaded"))
        what.push_back(ev.data["what"]);
    EXPECT_EQ(what, (std::vector<std::string>{"scene", "scene", "scene", "assets"}));
    const auto refused = run.engine().trace().ofKind("dataRefused");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_THAT(refused[0].data["problem"].get<std::string>(), HasSubstr("column"));
    EXPECT_THAT(out_.str(), HasSubstr("the changed data was refused"));
}

}  // namespace
}  // namespace mx::test
