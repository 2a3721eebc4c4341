// The bundled score test scene played headless from its input script: the name stored and
// shown, the final score line, the ranking filled by the script and by the player's points,
// and the holder of the points label kept into the menu; and the name-entry screen played
// from its own script, through the menu and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/protocols/Brisko.h"
#include "core/render/DrawList.h"
#include "core/scene/InputScript.h"
#include "core/scene/Runner.h"
#include "core/ui/Widgets.h"
#include "game/Behaviours.h"
#include "tests/settings/TempFolder.h"
#include "tests/support/SceneRun.h"
#include "tests/support/ScriptedRun.h"

namespace mx {
namespace {

std::string textOf(const Engine& e, const std::string& path) {
    SceneObject* o = findObjectByPath(e, path);
    const Text* t = o ? o->get<Text>() : nullptr;
    return t ? t->text : "<no label at " + path + ">";
}

/// The texts of the name line, the final score line and the ranking panel, in tree order.
std::vector<std::string> labels(const Json& dump) {
    static const std::vector<std::string> paths = {
        "_canvas2/nombreUsuario", "CanvasHudDos/PuntosBrisko", "CanvasHudDos/resultado",
        "PanelRanking/puesto1",   "PanelRanking/puesto2",      "PanelRanking/puesto3"};
    std::vector<std::string> shown;
    if (!dump.is_object()) return shown;
    for (const auto& obj : dump["objects"])
        for (const auto& c : obj["components"])
            if (c["type"] == "Text" &&
                std::find(paths.begin(), paths.end(), obj["path"]) != paths.end())
                shown.push_back(c["fields"]["text"]);
    return shown;
}

using test::readDump;
using test::ScriptedRun;

TEST(ScoreScene, NameRankingAndFinalLineFromTheScript) {
    ScriptedRun r;
    ASSERT_NO_FATAL_FAILURE(r.play("score_ranking", "score_ranking", 6));
    const test::TempFolder& tmp = r.tmp;
    Engine& e = r.run->engine();

    std::string menu;  // its title, the level list's heading, five button labels, two slider
                       // labels and the contact panel's five texts, each in the system's language
    for (int i = 0; i < 14; ++i) menu += "Este sistema esta en Español\n";
    EXPECT_EQ(r.out.str(),
              "Este sistema esta en Ingles\n"  // the first frame: the name line, then the
                                               // six button and title texts' languages
              "Este sistema esta en otro idioma\n"
              "Este sistema esta en otro idioma\n"
              "Este sistema esta en otro idioma\n"
              "Este sistema esta en otro idioma\n"
              "Este sistema esta en otro idioma\n"
              "Este sistema esta en otro idioma\n"
              "Este sistema esta en Ingles\n"
              "Este sistema esta en Español\n"
              "Ana\n" +
                  menu);
    // At the start: no stored name, the record's points on the final line, no ranking yet.
    const Json start = readDump(tmp / "score_ranking-start.json");
    EXPECT_EQ(labels(start),
              (std::vector<std::string>{" has got", "1200", "1200 puntazos!!!", "0", "0", "0"}));
    EXPECT_FALSE(start["settings"].contains("puntos1"));
    EXPECT_EQ(start["settings"]["_misPuntos"], 0) << "the holder's own value when loaded";
    // At 3.5 s: the ranking 500 / 300 / 100 took 300 and then 400; the panel shows it and the
    // ranking line shows the stored name alone.
    const Json dump = readDump(tmp / "score_ranking-3.5s.json");
    EXPECT_EQ(dump["settings"]["puntos1"], 500);
    EXPECT_EQ(dump["settings"]["puntos2"], 400);
    EXPECT_EQ(dump["settings"]["puntos3"], 300);
    EXPECT_EQ(dump["settings"]["puntosActuales"], 400);
    EXPECT_EQ(dump["settings"]["username"], "Brisko el grande");
    EXPECT_EQ(labels(dump), (std::vector<std::string>{"Brisko el grande", "1200",
                                                      "1200 puntazos!!!", "500", "400", "300"}));
    // The score table, called by the script with several arguments: its table in the dump,
    // and the value GetScore returned in the trace.
    Json table;
    for (const auto& obj : dump["objects"])
        if (obj["path"] == "TablaPuntuaciones") table = obj["components"][0]["fields"];
    EXPECT_EQ(table["playerScores"],
              Json::parse(R"({"": {"": 0}, "Brisko el grande": {"monedas": 10}})"));
    std::vector<std::string> calls;
    for (const auto& ev : e.trace().ofKind("call"))
        if (ev.data["behaviour"] == "scoremanager")
            calls.push_back(ev.data["operation"].get<std::string>() + ev.data["arguments"].dump() +
                            (ev.data.contains("result") ? "=" + ev.data["result"].dump() : ""));
    EXPECT_EQ(calls, (std::vector<std::string>{R"(SetScore["Brisko el grande","monedas",5])",
                                               R"(ChangeScore["Brisko el grande","monedas",5])",
                                               R"(GetScore["Brisko el grande","monedas"]=10)"}));

    // The player's 1200 went in at the top and was saved; the play button stored "Ana" and
    // opened the menu, where the points label holder lives on.
    const Settings& s = e.settings();
    EXPECT_EQ(s.getInt("puntos1"), 1200);
    EXPECT_EQ(s.getInt("puntos2"), 500);
    EXPECT_EQ(s.getInt("puntos3"), 400);
    EXPECT_EQ(s.getString("username"), "Ana");
    EXPECT_EQ(e.sceneName(), "01menu");
    SceneObject* holder = findObjectByPath(e, "RankingPuntos");
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->persistent());
}

/// The text of the InputField on the object at `path` in a dump, or a note that there is none.
std::string fieldText(const Json& dump, const std::string& path) {
    if (dump.is_object())
        for (const auto& obj : dump["objects"])
            if (obj["path"] == path)
                for (const auto& c : obj["components"])
                    if (c["type"] == "InputField") return c["fields"]["text"];
    return "<no field at " + path + ">";
}

TEST(NameScreen, StoresTheTypedNameOpensTheMenuAndShowsTheNameOnReturn) {
    ScriptedRun r;
    ASSERT_NO_FATAL_FAILURE(r.play("nombre", "nombre", 3));
    const test::TempFolder& tmp = r.tmp;
    Engine& e = r.run->engine();

    const Json start = readDump(tmp / "nombre-start.json");
    EXPECT_EQ(fieldText(start, "PantallaNombre/Nombre"), "") << "no name stored yet";
    EXPECT_FALSE(start["settings"].contains("username"));
    const Json back = readDump(tmp / "nombre-return.json");
    EXPECT_EQ(back["scene"], "nombre");
    EXPECT_EQ(fieldText(back, "PantallaNombre/Nombre"), "Ana") << "the stored name, to keep";
    EXPECT_EQ(back["settings"]["username"], "Ana");

    // Played twice, the second time without typing: the name logged and kept both times.
    std::vector<std::string> names, loads;
    std::istringstream log(r.out.str());
    for (std::string line; std::getline(log, line);)
        if (line.rfind("Este sistema esta en", 0) != 0) names.push_back(line);
    EXPECT_EQ(names, (std::vector<std::string>{"Ana", "Ana"}));
    for (const auto& ev : e.trace().ofKind("sceneLoaded"))
        loads.push_back(ev.data["name"].get<std::string>() + "@" +
                        std::to_string(ev.data["index"].get<int>()));
    EXPECT_EQ(loads, (std::vector<std::string>{"nombre@1", "01menu@2", "nombre@1", "01menu@2"}));
    EXPECT_EQ(e.settings().getString("username"), "Ana");
}

using FinalScene = test::SceneRun;

TEST_F(FinalScene, RecordsTheRunsPointsAndShowsThemWithTheName) {
    start("04escenaFinal");
    Engine& e = engine();
    e.dataAssets().get<Brisko>()->puntuacionJugador = 2500;
    e.settings().setString("username", "Brisko");
    e.settings().setInt("puntos1", 3000);
    frames(2);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(textOf(e, "_canvas2/nombreUsuario") + textOf(e, "CanvasHudDos/resultado"),
              "Brisko has got2500 puntazos!!!");
    EXPECT_EQ(textOf(e, "PanelRanking/puesto1") + " " + textOf(e, "PanelRanking/puesto2") + " " +
                  textOf(e, "PanelRanking/puesto3"),
              "3000 2500 0");
}

// What the screen shows of a label: its text as drawn this frame.
std::string drawnText(Engine& e, const std::string& path) {
    SceneObject* o = findObjectByPath(e, path);
    if (!o) return "<no label at " + path + ">";
    for (const DrawItem& d : buildDrawList(e, WorldView{}))
        if (d.object == o->id() && d.kind == DrawItem::Kind::Text) return d.text;
    return "<not drawn>";
}

TEST_F(FinalScene, ThePointsCountUpOnTheScreenAndEndOnTheLinesAsWritten) {
    for (const char* scene : {"04escenaFinal", "gameOver"}) {
        start(scene);
        Engine& e = engine();
        e.dataAssets().get<Brisko>()->puntuacionJugador = 48250;
        e.settings().setString("username", "Brisko");
        const bool isFinal = std::string(scene) == "04escenaFinal";
        const std::vector<std::pair<std::string, std::string>> lines =
            isFinal ? std::vector<std::pair<std::string, std::string>>{{"CanvasHudDos/PuntosBrisko",
                                                                        "48250"},
                                                                       {"CanvasHudDos/resultado",
                                                                        "48250 puntazos!!!"}}
                    : std::vector<std::pair<std::string, std::string>>{{"Canvas/Puntos", "48250"}};
        play(0.2);
        for (const auto& [path, written] : lines) {
            EXPECT_EQ(textOf(e, path), written) << scene << ": the label holds the whole value";
            const std::string drawn = drawnText(e, path);
            EXPECT_LT(std::stoll(drawn), 48250) << scene << " " << drawn;
            EXPECT_GT(std::stoll(drawn), 0) << scene << " " << drawn;
            const auto words = [](const std::string& t) {
                return t.substr(std::min(t.find_first_not_of("0123456789"), t.size()));
            };
            EXPECT_EQ(words(drawn), words(written)) << scene;
        }
        play(1.3);
        for (const auto& [path, written] : lines) EXPECT_EQ(drawnText(e, path), written) << scene;
        if (isFinal) {
            EXPECT_EQ(drawnText(e, "_canvas2/nombreUsuario"), "Brisko has got") << "no count";
        }
        EXPECT_EQ(err.str(), "") << scene;
    }
}

using ScoreTemplates = test::SceneRun;

TEST_F(ScoreTemplates, CopiesFillTheirOwnLabelsAndTheirButtonsReachTheirOwnBehaviours) {
    start("01menu");
    Engine& e = engine();
    e.dataAssets().get<Brisko>()->puntuacionJugador = 300;
    e.settings().setString("username", "Brisko");
    for (const char* name :
         {"RankingPuntos", "_canvas2", "CanvasHudDos", "PanelRanking", "PantallaNombre"})
        e.copy(*e.findTemplate(name));
    e.frame(1.0f / 60.0f);
    EXPECT_EQ(textOf(e, "_canvas2/nombreUsuario"), "Brisko has got");
    EXPECT_EQ(textOf(e, "RankingPuntos/PuntosBrisko"), "300");
    EXPECT_EQ(textOf(e, "PanelRanking/puesto1"), "0");
    const auto click = [&](const char* path) {
        SceneObject* b = findObjectByPath(e, path);
        return b && b->get<Button>() && b->get<Button>()->click();
    };
    ASSERT_TRUE(click("PanelRanking/BotonGuardarPuntos"));
    EXPECT_EQ(textOf(e, "PanelRanking/puesto1"), "300");
    findObjectByPath(e, "_canvas2/Nombre")->get<InputField>()->type("Ana");
    ASSERT_TRUE(click("_canvas2/BotonGuardar"));
    EXPECT_EQ(e.settings().getString("username"), "Ana");
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace mx
