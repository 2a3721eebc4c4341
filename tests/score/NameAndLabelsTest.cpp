// The player's name stored from the input field and shown on "_canvas2/nombreUsuario", the
// final score line, the surviving points label and the in-memory score table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/scene/InputScript.h"
#include "core/scene/SceneLoader.h"
#include "core/ui/Widgets.h"
#include "game/Behaviours.h"
#include "score/MMPlayLevel1.h"
#include "score/miRanking.h"
#include "score/mostrarNombre.h"
#include "score/ponerPuntosAlFinal.h"
#include "score/scoremanager.h"
#include "score/tablaRanking.h"
#include "tests/support/Harness.h"

namespace mx::test {
namespace {

/// "_canvas2" with its label "nombreUsuario" and an input field "Nombre".
struct NameScreen {
    // The world must stay the first member: members are initialised in declaration order, and the
    // references below are bound to objects created in it.
    World w;
    SceneObject& canvas = w.object("_canvas2");
    Text& label = w.object("nombreUsuario", &canvas).add<Text>();
    SceneObject& input = w.object("Nombre", &canvas);
    InputField& field = input.add<InputField>();

    // Puts the behaviour under test on the canvas and links its name handle to the input object.
    // It works for any behaviour with such a handle, and is called before load() so that the link
    // is there when the tree loads.
    template <class B>
    B& add() {
        B& b = canvas.add<B>();
        b.name = input.handle();
        return b;
    }
    void load() { w.engine.loadTree(canvas); }
};

// Only "Spanish" gives the Spanish line; the French case shows that any other language tried here
// falls back to the English one.
TEST(MostrarNombre, ShowsTheStoredNameAndLogsTheLanguage) {
    struct Case {
        const char* language;
        const char* line;
    };
    for (const Case& c : {Case{"Spanish", "Este sistema esta en Español"},
                          Case{"English", "Este sistema esta en Ingles"},
                          Case{"French", "Este sistema esta en Ingles"}}) {
        // A new screen for each case keeps the log of one language out of the count made for the
        // next.
        NameScreen s;
        s.w.platform().languageValue = c.language;
        s.w.settings().setString("username", "Brisko");
        s.add<mostrarNombre>();
        s.load();
        s.w.frames(1);
        EXPECT_EQ(s.label.text, "Brisko has got") << c.language;
        EXPECT_EQ(s.w.count(c.line), 1) << c.language;
    }
}

// SaveData must keep the typed text as it is, outer spaces and empty text included.
// LoadDataRanking then shows the stored name without the " has got" that follows it on the first
// frame.
TEST(MostrarNombre, SaveDataStoresTheFieldExactlyAndTheRankingLineShowsItAlone) {
    NameScreen s;
    mostrarNombre& m = s.add<mostrarNombre>();
    s.load();
    s.w.frames(1);
    EXPECT_EQ(s.label.text, " has got") << "no stored name yet";
    for (const char* typed : {"  Brisko el grande ", ""}) {
        s.field.type(typed);
        // callOperation returns an empty string on success and the text of the problem otherwise,
        // so comparing with "" also prints the reason when it fails.
        ASSERT_EQ(callOperation(m, "SaveData", {}), "");
        // The "?" default tells an empty name that was stored from a name that was never stored.
        EXPECT_EQ(s.w.settings().getString("username", "?"), typed);
        ASSERT_EQ(callOperation(m, "LoadDataRanking", {}), "");
        EXPECT_EQ(s.label.text, typed);
    }
    EXPECT_EQ(s.w.settings().saves, 2) << "each SaveData saves the store at once";
}

TEST(MMPlayLevel1, GamePlayStoresTheTypedNameLogsItAndOpensTheMenu) {
    NameScreen s;
    bool menu = false;
    // The scenes are built by lambdas instead of files, and the one for "01menu" sets the flag, so
    // menu turns true only when that scene is really built.
    s.w.engine.setBuildList(
        {{"nombre", [](Engine&) {}}, {"01menu", [&](Engine&) { menu = true; }}});
    MMPlayLevel1& play = s.add<MMPlayLevel1>();
    s.load();
    s.field.type("Ana Maria");
    s.w.frames(1);
    EXPECT_EQ(play.Username, "Ana Maria") << "copied from the field every frame";
    // GamePlay runs between two frames: the name is in the settings and the log at once, while the
    // menu is built only during the next frames(1).
    ASSERT_EQ(callOperation(play, "GamePlay", {}), "");
    EXPECT_EQ(s.w.settings().getString("username"), "Ana Maria");
    EXPECT_EQ(s.w.settings().saves, 0) << "saved with the rest, not here";
    EXPECT_EQ(s.w.lines().back(), "Ana Maria");
    EXPECT_FALSE(menu) << "the load takes effect at the end of the frame";
    s.w.frames(1);
    EXPECT_TRUE(menu);
}

// Stored text fills the field only when prefillSetting names a setting and nothing has been typed.
// Whatever the field then shows is what GamePlay stores, so playing on without typing leaves the
// stored name as it was.
TEST(MMPlayLevel1, OpensWithTheStoredNameSoPlayingOnKeepsIt) {
    // Thirty characters against the limit of 24 set below: a prefill that obeyed the limit would
    // lose six, and GamePlay would then store the shortened name.
    const std::string longName(30, 'n');  // stored from elsewhere, past the field's limit
    struct Case {
        const char* what;
        bool prefill;        // the field asks for the stored "username"
        const char* stored;  // nullptr: none stored
        std::string typed;   // put in the field before the first frame
        std::string shown;   // the field after it, and what playing stores
    };
    for (const Case& c : {Case{"left empty when not asked", false, "Brisko", "", ""},
                          Case{"the stored name", true, "Brisko", "", "Brisko"},
                          Case{"no name stored yet", true, nullptr, "", ""},
                          Case{"typed first wins", true, "Brisko", "Ana", "Ana"},
                          Case{"uncut", true, longName.c_str(), "", longName}}) {
        NameScreen s;
        s.w.engine.setBuildList({{"nombre", [](Engine&) {}}, {"01menu", [](Engine&) {}}});
        s.field.characterLimit = 24;
        // A null entry leaves the setting missing, which is a different case from storing an empty
        // name.
        if (c.stored) s.w.settings().setString("username", c.stored);
        MMPlayLevel1& play = s.add<MMPlayLevel1>();
        s.field.prefillSetting = c.prefill ? "username" : "";
        s.load();
        // type() is skipped for an empty entry so the field stays untouched, and typing comes
        // before the first frame so that the prefill meets text already there.
        if (!c.typed.empty()) s.field.type(c.typed);
        s.w.frames(1);
        EXPECT_EQ(s.field.text, c.shown) << c.what;
        ASSERT_EQ(callOperation(play, "GamePlay", {}), "") << c.what;
        // Even an empty field is stored: with no name before, the result is "" and not the default
        // "?".
        EXPECT_EQ(s.w.settings().getString("username", "?"), c.shown) << c.what;
    }
}

// With 2500 points, loading changes the label from "escena" to "2500" and stores the holder's 7;
// the next frame brings misPuntos to 2500 and the line to "2500 puntazos!!!". With 0 points,
// loading leaves "escena" in place and stores nothing, yet the next frame still sets misPuntos to
// 0 and writes "0 puntazos!!!".
TEST(FinalScreen, TheSurvivingLabelFeedsTheResultLineAndStoresItsOwnValue) {
    for (int points : {0, 2500}) {
        World w;
        auto record = w.engine.dataAssets().get<Brisko>();
        record->puntuacionJugador = points;
        SceneObject& holder = w.object("Ranking");
        SceneObject& hud = w.object("CanvasHudDos");
        Text& puntos = w.object("PuntosBrisko", &hud).add<Text>();
        Text& resultado = w.object("resultado", &hud).add<Text>();
        puntos.text = "escena";
        miRanking& r = holder.add<miRanking>();
        r.enlacePuntos = puntos.handle<Text>();
        r.DatosJugador = record;
        // Differs from both point values tried, so the check on "_misPuntos" can tell the holder's
        // own value from the record's.
        r.misPuntos = 7;
        hud.add<ponerPuntosAlFinal>();
        w.engine.loadTree(holder);
        w.engine.loadTree(hud);
        // The checks up to frames(1) see the effect of loading alone; the first frame overwrites
        // misPuntos, so they can't be moved below it.
        EXPECT_EQ(puntos.text, points ? "2500" : "escena") << "shown when loaded with points";
        EXPECT_EQ(w.settings().getInt("_misPuntos", -1), points ? 7 : -1)
            << "the holder's own value as loaded";
        // The value is put in the settings, but loading does not save the store.
        EXPECT_EQ(w.settings().saves, 0);
        w.frames(1);
        EXPECT_EQ(r.misPuntos, points);
        EXPECT_EQ(resultado.text, std::to_string(points) + " puntazos!!!");
        EXPECT_TRUE(holder.persistent());
    }
}

// The holder persists across scene loads, so three visits to "final" would leave three of them if
// the older ones were not dropped. The visits to "otra" between them make each return a real
// change of scene.
TEST(FinalScreen, TheFinalSceneComingRoundAgainKeepsOneHolder) {
    World w;
    w.engine.setBuildList({{"final",
                            [](Engine& e) {
                                SceneObject& o = e.createObject("RankingPuntos");
                                o.add<miRanking>().DatosJugador = e.dataAssets().get<Brisko>();
                            }},
                           {"otra", [](Engine& e) { e.createObject("Nada"); }}});
    for (const char* scene : {"final", "otra", "final", "otra", "final"}) {
        ASSERT_TRUE(w.engine.loadSceneNow(scene));
        w.frames(1);
    }
    std::size_t holders = 0;
    // Each comparison adds 1 for an object that has a miRanking and 0 for one that hasn't.
    for (const SceneObject* o : w.engine.objects()) holders += o->get<miRanking>() != nullptr;
    EXPECT_EQ(holders, 1u) << "the last one loaded takes over from the one kept";
    EXPECT_TRUE(findObjectByPath(w.engine, "RankingPuntos")->persistent());
}

// The 900 points enter above 500, 300 and 100, so the first two move down a place and 100 drops
// out. With guardarAlEmpezar set this happens by the first frame; without it, the old ranking is
// shown until GuardarPuntosJugador is called.
TEST(TablaRanking, RecordsThePlayersPointsSavesOnceAndShowsTheThreeEntries) {
    for (bool alEmpezar : {false, true}) {
        World w;
        auto record = w.engine.dataAssets().get<Brisko>();
        record->puntuacionJugador = 900;
        w.settings().setInt("puntos1", 500);
        w.settings().setInt("puntos2", 300);
        w.settings().setInt("puntos3", 100);
        SceneObject& panel = w.object("PanelRanking");
        tablaRanking& t = panel.add<tablaRanking>();
        Text* puestos[3];
        // Pointers to the three handles let the loop link them by index; the order matters, since
        // puesto1 must get the label that is read as first place.
        Handle<Text>* fields[] = {&t.puesto1, &t.puesto2, &t.puesto3};
        for (int i = 0; i < 3; ++i) {
            puestos[i] = &w.object("puesto" + std::to_string(i + 1), &panel).add<Text>();
            *fields[i] = puestos[i]->handle<Text>();
        }
        t.DatosJugador = record;
        t.guardarAlEmpezar = alEmpezar;
        w.frames(1);
        // Only the manual case can show the old ranking with nothing saved; in the other the
        // points are already recorded by now.
        if (!alEmpezar) {
            EXPECT_EQ(puestos[0]->text + " " + puestos[1]->text + " " + puestos[2]->text,
                      "500 300 100");
            EXPECT_EQ(w.settings().saves, 0);
            ASSERT_EQ(callOperation(t, "GuardarPuntosJugador", {}), "");
        }
        EXPECT_EQ(puestos[0]->text + " " + puestos[1]->text + " " + puestos[2]->text,
                  "900 500 300");
        EXPECT_EQ(w.settings().saves, 1) << "the whole ranking in one save";
    }
}

// A new table holds one player with an empty name, who has one empty score type at 0. Reading a
// missing player or type gives 0 without adding an entry, while ChangeScore creates what it needs.
TEST(Scoremanager, TableStartsWithTheEmptyEntryAndChangesWrapIn32Bits) {
    World w;
    SceneObject& o = w.object("tabla");
    scoremanager& t = o.add<scoremanager>();
    w.frames(1);
    ASSERT_TRUE(t.table());
    EXPECT_EQ(*t.table(), (scoremanager::Table{{"", {{"", 0}}}}));
    EXPECT_EQ(t.GetScore("Ana", "monedas"), 0);
    // The player "" exists but has no "Monedas", so this covers a missing type, where the line
    // above covers a missing player.
    EXPECT_EQ(t.GetScore("", "Monedas"), 0);
    EXPECT_EQ(t.table()->size(), 1u) << "reading adds nothing";
    // The first change starts from a missing entry, taken as 0, and the second adds to it: 0 + 5 +
    // 5 = 10.
    t.ChangeScore("Ana", "monedas", 5);
    t.ChangeScore("Ana", "monedas", 5);
    EXPECT_EQ(t.GetScore("Ana", "monedas"), 10);
    EXPECT_EQ(t.GetScore("ana", "monedas"), 0) << "keys are case-sensitive";
    // SetScore replaces the value, so the 10 becomes 3 and not 13.
    t.SetScore("Ana", "monedas", 3);
    EXPECT_EQ(t.GetScore("Ana", "monedas"), 3);
    t.SetScore("Ana", "vidas", std::numeric_limits<std::int32_t>::max());
    // One past 2147483647 must wrap to -2147483648 rather than stop at the maximum.
    t.ChangeScore("Ana", "vidas", 1);
    EXPECT_EQ(t.GetScore("Ana", "vidas"), std::numeric_limits<std::int32_t>::min());
}

TEST(Scoremanager, ScriptsAndButtonsCallItWithSeveralArgumentsAndSeeWhatItReturns) {
    // The scene below names its components by type, so the types must be registered before
    // buildScene runs.
    registerAll(ComponentRegistry::global());
    World w;
    const Json doc = Json::parse(R"({"objects": [
        {"name": "Tabla", "components": [{"type": "scoremanager"}]},
        {"name": "Boton", "components": [{"type": "Button", "fields": {"onClick": [
            {"target": "Tabla", "behaviour": "scoremanager", "op": "ChangeScore",
             "args": ["Ana", "monedas", 7]}]}}]}]})");
    buildScene(w.engine, parseScene(doc, "tabla.json", w.engine.layerNames));
    w.frames(1);
    scoremanager& t = *findObjectByPath(w.engine, "Tabla")->get<scoremanager>();
    // Clicking runs the onClick binding, which calls ChangeScore on "Tabla" with "Ana", "monedas"
    // and 7; the entry did not exist, so the score becomes 7.
    findObjectByPath(w.engine, "Boton")->get<Button>()->click();
    EXPECT_EQ(t.GetScore("Ana", "monedas"), 7) << "the button passed its three arguments";

    // Receives what the operation returns, while callOperation's own return value stays reserved
    // for the problem text.
    Arg got;
    ASSERT_EQ(
        callOperation(t, "GetScore", {Arg(std::string("Ana")), Arg(std::string("monedas"))}, &got),
        "");
    EXPECT_EQ(got, Arg(7));
    const auto calls = w.engine.trace().ofKind("call");
    ASSERT_FALSE(calls.empty());
    // The trace keeps the result and the arguments as plain JSON values, in call order, so the
    // last "call" event is the GetScore just made.
    EXPECT_EQ(calls.back().data["result"], 7);
    EXPECT_EQ(calls.back().data["arguments"], Json::parse(R"(["Ana", "monedas"])"));
    struct Bad {
        std::vector<Arg> args;
        const char* problem;
    };
    // One call is an argument short; the other has the right number but gives an integer where a
    // string is due. Both must come back as a problem text, not as an exception.
    for (const Bad& b : {Bad{{Arg(std::string("Ana"))}, "takes 2 arguments, got 1"},
                         Bad{{Arg(std::string("Ana")), Arg(3)}, "takes a string"}})
        EXPECT_THAT(callOperation(t, "GetScore", b.args, nullptr), testing::HasSubstr(b.problem));
    // A binding that gives the wrong number of arguments is refused with the scene.
    const Json bad = Json::parse(R"({"objects": [
        {"name": "Tabla", "components": [{"type": "scoremanager"}]},
        {"name": "Boton", "components": [{"type": "Button", "fields": {"onClick": [
            {"target": "Tabla", "behaviour": "scoremanager", "op": "SetScore",
             "arg": "Ana"}]}}]}]})");
    // A second world keeps the refused scene apart from the one built above, which already has a
    // "Tabla" and a "Boton".
    World other;
    // SetScore needs a player, a type and a value, but the binding gives only "Ana". The mistake
    // has to surface while the scene is parsed or built, before any click.
    EXPECT_THROW(buildScene(other.engine, parseScene(bad, "mal.json", other.engine.layerNames)),
                 LoadError);
}

}  // namespace
}  // namespace mx::test
