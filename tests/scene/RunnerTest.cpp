// The headless runner: an input script driving a test scene, the trace of a scene switch,
// script errors, the data check and the behaviour listing.
#include <gmock/gmock.h>

#include <sstream>

#include "SceneTestSupport.h"
#include "core/physics/Physics.h"
#include "core/protocols/Brisko.h"
#include "core/scene/DataError.h"
#include "core/scene/GameData.h"
#include "core/scene/Runner.h"

namespace mx::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Runs the headless runner on small scenes and scripts and compares what comes out: printed text,
// trace events, dumps and exit codes. A scene test starts from optionsFor and writes extra inputs
// into a fresh temporary folder. It then either calls runHeadless for the exit code and output
// files, or holds a HeadlessRun, whose prepare comes before run, to inspect the engine between the
// two or afterwards. Other tests call InputScript, checkGameData and listBehaviours directly.
// Expected frame numbers rest on 60 frames to the second, so 0.5 s is frame 30.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Stored settings that no save can store (a full disk, a folder that cannot be written).
class UnsavableSettings final : public Settings {
protected:
    // This false is what the test of a lost save expects to see turned into kExitOutputFailed.
    bool store(const std::map<std::string, Value>&) override { return false; }
};

// Takes either a scene name from the build list or the path of a scene file. recordTrace lets a
// test read `e.trace()` without naming a trace file; the length of the run is left to the caller.
RunOptions optionsFor(const std::string& scene) {
    RunOptions o;
    o.root = dataRoot();
    o.scene = scene;
    o.recordTrace = true;
    return o;
}

// GoogleTest builds a new fixture for each test, so the streams start empty and the folder is not
// shared. Tests that loop over cases use local streams instead, or the text of one case would
// satisfy the check of the next.
class Runner : public SceneTest {
protected:
    TempFolder tmp_;
    std::ostringstream out_, err_;
};

TEST_F(Runner, InputScriptDrivesTheScene) {
    // The bundled test script, with its dump going to the temporary folder.
    std::string script = readText(dataRoot() + "/scripts/principal.txt");
    const std::string dump = (tmp_.path() / "half.json").string();
    script.replace(script.find("DUMP_AT_HALF"), 12, dump);
    script += "0.55 quit\n2 press Fire1\n";
    RunOptions o = optionsFor("principal");
    o.inputScript = tmp_.write("principal.txt", script);
    o.seconds = 1;
    HeadlessRun run(o, out_, err_);
    ASSERT_EQ(run.prepare(), kExitOk) << err_.str();
    ASSERT_EQ(run.run(), kExitOk) << err_.str();

    // A time of t seconds acts before frame ceil(60 t) + 1; a frame count "6f" before frame 7.
    EXPECT_THAT(
        splitLines(out_.str()),
        ElementsAre("despierta Jugador con listo", "red 2 en 1", "Fire1 baja en 7",
                    "Horizontal 0.500000 en 7", "Fire1 sube en 9", "escape en 11",
                    "Vertical estandar -1.000000 en 11", "cuenta 12", "velocidad 4.000000",
                    "dice Brisko el grande", "cuenta 22", "dice con \"comillas\"", "red 0 en 28"));
    // The button that is not interactable did nothing but say so.
    EXPECT_THAT(err_.str(), HasSubstr("Canvas/BotonApagado"));
    // The quit at 0.55 s ended the run after 33 frames; the press at 2 s never ran.
    Engine& e = run.engine();
    EXPECT_TRUE(e.quitRequested());
    EXPECT_EQ(e.clock().frame, 33);
    EXPECT_THAT(err_.str(), HasSubstr("1 command(s)"));
    EXPECT_FALSE(dynamic_cast<ScriptedAds&>(e.ads()).ready);

    // Log events carry the frame in which they were written.
    for (const auto& ev : e.trace().ofKind("log")) {
        if (ev.data["text"] == "cuenta 12") {
            EXPECT_EQ(ev.frame, 15);
        }
    }

    // The dump of 0.5 s shows what the commands did.
    const Json d = readJsonFile(dump);
    EXPECT_EQ(d["frame"], 30);
    EXPECT_NEAR(d["time"].get<double>(), 0.5, 1e-5);
    Json fields, entrada, slider;
    for (const auto& obj : d["objects"])
        for (const auto& c : obj["components"]) {
            if (obj["path"] == "Jugador" && c["type"] == "pruebaCampos") fields = c["fields"];
            if (obj["path"] == "Canvas/Entrada") entrada = c["fields"];
            if (obj["path"] == "Canvas/Deslizador") slider = c["fields"];
        }
    EXPECT_EQ(fields["cuenta"], 22);
    EXPECT_EQ(fields["velocidad"], 4.0);
    EXPECT_EQ(entrada["text"], "Brisko el grande");
    EXPECT_EQ(slider["value"], 4.0);
    EXPECT_EQ(d["playerRecord"]["puntuacionJugador"], 0);
    EXPECT_TRUE(d["settings"].is_object());
}

TEST_F(Runner, TraceOfASceneSwitch) {
    // This scene switches by itself, without an input script, and the trace is read back from the
    // file to cover the written format as well.
    RunOptions o = optionsFor("cuentaAtras");
    o.traceFile = (tmp_.path() / "trace.jsonl").string();
    o.seconds = 1;
    ASSERT_EQ(runHeadless(o, out_, err_), kExitOk) << err_.str();

    std::vector<std::string> events;
    for (const auto& line : readLines(o.traceFile)) {
        const Json j = Json::parse(line);
        ASSERT_TRUE(j.contains("time"));
        // Flattens an event into one comparable line, frame and kind first, such as "16 timer
        // Reloj Avisar".
        std::string what =
            std::to_string(j["frame"].get<int>()) + " " + j["kind"].get<std::string>();
        if (j.contains("text")) what += " " + j["text"].get<std::string>();
        if (j["kind"] == "sceneLoaded")
            what +=
                " " + j["name"].get<std::string>() + " " + std::to_string(j["index"].get<int>());
        // Some kinds name their object under "path" and others under "object"; the nested value
        // call takes whichever is there, path first.
        if (j["kind"] == "objectDestroyed" || j["kind"] == "sequenceStarted" ||
            j["kind"] == "timer")
            what += " " + j.value("path", j.value("object", "")) + " " + j.value("name", "");
        events.push_back(what);
    }
    // ElementsAre wants the exact list, so an extra or reordered event fails too. The timer fires
    // 15 frames after the sequence starts and the switch comes 30 frames after it. Within frame 31
    // the old object goes before the new scene loads, and the new behaviour wakes last. Frames
    // keep counting across the switch.
    EXPECT_THAT(
        events,
        ElementsAre("0 sceneLoaded cuentaAtras 2", "0 log despierta Reloj con reloj",
                    "1 sequenceStarted Reloj Esperar", "16 timer Reloj Avisar", "16 log aviso",
                    "31 log cambio a segunda", "31 objectDestroyed Reloj Reloj",
                    "31 sceneLoaded segunda 1", "31 log despierta Llegada con adios"));
}

TEST_F(Runner, SceneFromAFileOutsideTheBuildListRunsAfterIt) {
    RunOptions o = optionsFor(tmp_.write("suelta.json", R"({"name": "suelta", "objects": [
        {"name": "Sola", "components": [{"type": "pruebaCampos", "fields": {"mensaje": "suelta"}}]}]})"));
    o.frames = 2;
    HeadlessRun run(o, out_, err_);
    ASSERT_EQ(run.prepare(), kExitOk) << err_.str();
    ASSERT_EQ(run.run(), kExitOk);
    EXPECT_EQ(run.engine().sceneName(), "suelta");
    // The index follows the last one of the build list, so a scene from a loose file never shares
    // a number with a listed scene.
    EXPECT_EQ(run.engine().sceneIndex(), 3);
    EXPECT_EQ(out_.str(), "despierta Sola con suelta\n");
}

TEST_F(Runner, SceneDataSetsGravitySleepingAndTheRecordAtLaunchAndScriptsSetAdvertsPerPlacement) {
    RunOptions o = optionsFor(tmp_.write("con_datos.json", R"({
        "gravity": [0, 0], "sleeping": true, "playerRecord": {"puntuacionJugador": 1200},
        "objects": [{"name": "Caja", "components": [{"type": "Body"}, {"type": "BoxCollider"}]}]})"));
    o.frames = 30;
    o.inputScript = tmp_.write("anuncios.txt",
                               "0 ads ready default false\n"
                               "0 ads result recompensa finished skipped failed\n"
                               "0 load principal\n");
    HeadlessRun run(o, out_, err_);
    ASSERT_EQ(run.prepare(), kExitOk) << err_.str();
    Engine& e = run.engine();
    EXPECT_EQ(e.sceneName(), "con_datos") << "named after its file";
    EXPECT_EQ(e.physics().gravity, Vec2(0, 0));
    EXPECT_TRUE(e.physics().sleeping);
    EXPECT_EQ(e.dataAssets().get<Brisko>()->puntuacionJugador, 1200);
    ASSERT_EQ(run.run(), kExitOk) << err_.str();
    // The next scene has the default gravity and no sleeping again, and the record keeps its
    // points.
    EXPECT_EQ(e.sceneName(), "principal");
    EXPECT_EQ(e.physics().gravity, Vec2(0, -9.81f));
    EXPECT_FALSE(e.physics().sleeping);
    EXPECT_EQ(e.dataAssets().get<Brisko>()->puntuacionJugador, 1200);

    // The default placement is not ready while the rewarded one is and hands out its results
    // in order, then the standing one.
    EXPECT_FALSE(e.ads().isReady());
    EXPECT_TRUE(e.ads().isReady("recompensa"));
    std::vector<ShowResult> results;
    for (int i = 0; i < 4; ++i)
        e.ads().show("recompensa", [&](ShowResult r) { results.push_back(r); });
    e.ads().show("", [&](ShowResult r) { results.push_back(r); });
    EXPECT_THAT(results, ElementsAre(ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed,
                                     ShowResult::Finished, ShowResult::Failed));
    EXPECT_EQ(e.trace().ofKind("advertShown").size(), 4u) << "nothing shows when not ready";

    // A plain "ads ready" and "ads result" set every placement again.
    ScriptHost host{e, {}, {}, &err_};
    std::istringstream again(
        "0 ads ready true\n0 ads result recompensa failed\n0 ads result skipped\n");
    InputScript::parse(again, "otra.txt").runDue(0, host);
    EXPECT_TRUE(e.ads().isReady());
    results.clear();
    e.ads().show("recompensa", [&](ShowResult r) { results.push_back(r); });
    EXPECT_THAT(results, ElementsAre(ShowResult::Skipped));
}

TEST_F(Runner, ALostSaveOfTheStoredSettingsFailsTheRunAfterItsOtherOutputs) {
    const struct {
        const char* name;
        const char* script;
        bool quits;
    } cases[] = {
        {"the frames are over", "0 setting a int 7\n", false},
        {"the game quits", "0 setting a int 7\n2f quit\n", true},
    };
    // Both ways of ending a run must lead to the failed save: running out of 4 frames, and a quit
    // after 2. The case name also names the dump and trace files, so the cases do not overwrite
    // each other's outputs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out, err;
        RunOptions o = optionsFor("cuentaAtras");
        o.frames = 4;
        o.inputScript = tmp_.write("s.txt", c.script);
        o.dumpFile = (tmp_.path() / (std::string(c.name) + ".json")).string();
        o.traceFile = (tmp_.path() / (std::string(c.name) + ".jsonl")).string();
        RunServices services;
        // The factory replaces the stored settings of the run with ones whose store fails. The
        // value is still set in memory, which is why the dump can show 7.
        services.settings = [](const std::string&, std::ostream&) {
            return std::make_unique<UnsavableSettings>();
        };
        EXPECT_EQ(runHeadless(o, out, err, services), kExitOutputFailed);
        EXPECT_EQ(err.str(), "morbelix: the stored settings could not be saved\n");
        // The dump and the trace are still written whole.
        EXPECT_EQ(readJsonFile(o.dumpFile)["settings"]["a"], 7);
        const auto trace = readLines(o.traceFile);
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(Json::parse(trace.front())["kind"], "sceneLoaded");
        // Compares two truths: the trace ends in a quit event exactly when the script of the case
        // quits.
        EXPECT_EQ(Json::parse(trace.back())["kind"] == "quit", c.quits);
    }
}

TEST_F(Runner, AScenesBadGravitySleepingOrRecordIsBadData) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("gravity": [0])", "field \"gravity\": expected [x, y]"},
        {R"("gravity": [0, 1e39])", "field \"gravity\""},
        {R"("sleeping": 1)", "field \"sleeping\": expected true or false, got 1"},
        {R"("playerRecord": {"puntuacionJugador": 2.5})", "playerRecord.puntuacionJugador"},
        {R"("playerRecord": {"puntuacionJugador": 2147483648})", "playerRecord.puntuacionJugador"},
        {R"("playerRecord": {"puntos": 3})", "playerRecord.puntos"},
    };
    for (const auto& [key, problem] : cases) {
        std::ostringstream out, err;
        RunOptions o =
            optionsFor(tmp_.write("mala.json", std::string("{") + key + R"(, "objects": []})"));
        EXPECT_EQ(runHeadless(o, out, err), kExitBadData) << key;
        EXPECT_THAT(err.str(), HasSubstr(problem)) << key;
    }
}

TEST_F(Runner, BadArgumentsAndDataFailWithAMessage) {
    struct Case {
        const char* name;
        RunOptions options;
        int code;
        std::string message;
    };
    RunOptions unknownScene = optionsFor("noHay");
    RunOptions badPlatform = optionsFor("principal");
    badPlatform.platform = "Amiga";
    RunOptions badLanguage = optionsFor("principal");
    badLanguage.language = "Klingon";
    RunOptions missingScript = optionsFor("principal");
    missingScript.inputScript = (tmp_.path() / "nada.txt").string();
    RunOptions badScene =
        optionsFor(tmp_.write("mala.json", R"({"objects": [{"name": "A", "layer": "Agua"}]})"));
    RunOptions badRoot = optionsFor("");
    badRoot.root = tmp_.path().string();
    RunOptions missingObject = optionsFor("principal");
    missingObject.inputScript = tmp_.write("falta.txt", "0.1 click No/Existe\n");
    const Case cases[] = {
        {"unknown scene", unknownScene, kExitBadArguments, "no scene named \"noHay\""},
        {"bad platform", badPlatform, kExitBadArguments, "unknown running platform \"Amiga\""},
        {"unknown language", badLanguage, kExitBadArguments,
         "unknown language \"Klingon\" (a code or name: Spanish (es), English (en)"},
        {"missing script", missingScript, kExitBadArguments, "cannot open the input script"},
        {"bad scene file", badScene, kExitBadData, "unknown layer \"Agua\""},
        {"no build list", badRoot, kExitBadData, "build.json: cannot open the file"},
        {"script names a missing object", missingObject, kExitScriptFailed,
         "falta.txt:1: click: no object \"No/Existe\""},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(runHeadless(c.options, out, err), c.code) << c.name;
        EXPECT_THAT(err.str(), HasSubstr(c.message)) << c.name;
    }
}

// What the game sees for a language given by code or name; anything else is refused above.
TEST_F(Runner, TheLanguageIsGivenByCodeOrName) {
    const std::pair<const char*, const char*> cases[] = {
        {"es", "Spanish"},          {"es_ES", "Spanish"},   {"es-AR", "Spanish"},
        {"es_ES.UTF-8", "Spanish"}, {"Spanish", "Spanish"}, {"spanish", "Spanish"},
        {"en", "English"},          {"EN_gb", "English"},   {"English", "English"},
        {"fr_FR", "French"},
    };
    for (const auto& [given, seen] : cases) {
        RunOptions o = optionsFor("principal");
        o.language = given;
        HeadlessRun run(o, out_, err_);
        ASSERT_EQ(run.prepare(), kExitOk) << given << ": " << err_.str();
        EXPECT_EQ(run.engine().platform().language(), seen) << given;
    }
    for (const char* refused : {"", "xx", "esp", "e", "Spanish!", "C"}) {
        RunOptions o = optionsFor("principal");
        o.language = refused;
        std::ostringstream err;
        HeadlessRun run(o, out_, err);
        EXPECT_EQ(run.prepare(), kExitBadArguments) << refused;
        EXPECT_THAT(err.str(), HasSubstr("unknown language")) << refused;
    }
}

TEST_F(Runner, ScriptErrorsNameFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.5", "expected a time and a command"},
        {"ya press Fire1", "expected a time in seconds"},
        {"-1 press Fire1", "cannot be negative"},
        {"2x press Fire1", "expected a time in seconds"},
        {"1 volar", "unknown command \"volar\""},
        {"1 axis Horizontal", "usage: axis NAME VALUE"},
        {"1 axis Horizontal mucho", "expected a number, got \"mucho\""},
        {"1 call Jugador noExiste Op", "unknown behaviour \"noExiste\""},
        {"1 call Jugador pruebaCampos Volar", "has no operation \"Volar\""},
        {"1 call Jugador pruebaCampos Sumar", "takes a int argument"},
        {"1 call Jugador pruebaCampos Sumar dos", "expected an integer, got \"dos\""},
        {"1 call Jugador pruebaCampos Nada 3", "takes no argument"},
        {"1 network wifi", "expected none, carrier or local"},
        {"1 ads listo true", "expected supported, ready or result"},
        {"1 ads result bien", "expected failed, skipped or finished"},
        {"1 ads result recompensa finished bien", "expected failed, skipped or finished"},
        {"1 ads ready recompensa quizas", "expected true or false"},
        {"1 setting inta entero 3", "expected int, float or string"},
        {"1 setting inta int 2.5", "expected an integer"},
        {"1 setting floatb float mucho", "expected a number"},
        {"1 platform Amiga", "unknown running platform"},
        {"1 timescale -1", "a time scale is from 0 to 100"},
        {"1 type Canvas/Entrada \"abierto", "a quoted text is not closed"},
    };
    for (const auto& [line, problem] : cases) {
        std::istringstream in(std::string("# a comment\n0.5 press Fire1\n") + line + "\n");
        std::string message;
        try {
            (void)InputScript::parse(in, "s.txt");
        } catch (const ScriptError& e) {
            message = e.what();
        }
        EXPECT_THAT(message, HasSubstr("s.txt:3: ")) << line;
        EXPECT_THAT(message, HasSubstr(problem)) << line;
    }
}

TEST_F(Runner, CommandsRunInTimeOrderAtTheirFrames) {
    // Covers the forms of time: "10f" is a count of frames, while "0.5" and "0.5s" are both
    // seconds and give frame 30. A and C fall on the same frame and must keep their order in the
    // file.
    std::istringstream in("10f press B\n0.5 press A\n0.5s press C\n0 key k\n1 quit\n");
    InputScript s = InputScript::parse(in, "s.txt");
    std::vector<std::pair<std::int64_t, std::string>> order;
    for (const auto& c : s.commands())
        order.emplace_back(c.frame, c.verb + (c.args.empty() ? "" : " " + c.args[0]));
    EXPECT_THAT(order, ElementsAre(std::pair<std::int64_t, std::string>{0, "key k"},
                                   std::pair<std::int64_t, std::string>{10, "press B"},
                                   std::pair<std::int64_t, std::string>{30, "press A"},
                                   std::pair<std::int64_t, std::string>{30, "press C"},
                                   std::pair<std::int64_t, std::string>{60, "quit"}));
}

TEST_F(Runner, CheckReportsEveryBadFileOfAFolder) {
    // The error stream comes before the summary here, the reverse of runHeadless. Both are plain
    // streams, so the compiler would not notice a swap.
    EXPECT_EQ(checkGameData(dataRoot(), err_, out_), 0) << err_.str();

    TempFolder bad;
    bad.write("scenes/build.json",
              R"({"scenes": [{"index": 0, "name": "buena", "file": "buena.json"}]})");
    bad.write(
        "scenes/buena.json",
        R"({"objects": [{"name": "A", "components": [{"type": "pruebaCampos", "fields": {"plantilla": "T"}}]}]})");
    // This scene is not in build.json, yet it is checked and counted, which makes the 2 scenes of
    // the summary.
    bad.write("scenes/mala.json",
              R"({"objects": [{"name": "A", "components": [{"type": "fantasma"}]}]})");
    bad.write(
        "scenes/templates/t.json",
        R"({"templates": [{"name": "T", "components": [{"type": "AudioSource", "fields": {"clip": "a"}}]}]})");
    bad.write(
        "scenes/templates/u.json",
        R"({"templates": [{"name": "U", "components": [{"type": "AudioSource", "fields": {"clip": "nada"}}]}]})");
    bad.write("assets/a.json", R"({"sounds": [{"name": "a", "length": 1}]})");
    // Repeats the sound of a.json. The second file is the one reported, and the name stays usable,
    // since template T refers to it and must pass.
    bad.write("assets/b.json", R"({"sounds": [{"name": "a", "length": 2}]})");
    bad.write("scenes/scripts/s.txt", "1 press\n");
    std::ostringstream err, summary;
    // One problem in each of four files: the repeated sound, the unknown clip in u.json, the
    // unknown component in mala.json and the incomplete press in s.txt.
    EXPECT_EQ(checkGameData(bad.path().string(), err, summary), 4);
    EXPECT_THAT(err.str(), HasSubstr("b.json: field \"sounds[0].name\": duplicate sound \"a\""));
    EXPECT_THAT(
        err.str(),
        HasSubstr("u.json: object \"U\", field \"AudioSource.clip\": no sound named \"nada\""));
    EXPECT_THAT(err.str(), HasSubstr("mala.json: object \"A\""));
    EXPECT_THAT(err.str(), HasSubstr("s.txt:1: "));
    // The good template is still there for the good scene, which reports nothing.
    EXPECT_THAT(err.str(), ::testing::Not(HasSubstr("buena.json")));
    EXPECT_THAT(summary.str(), HasSubstr("2 scenes"));
}

TEST_F(Runner, ListingGivesFieldsInOrderWithDefaultsAndOperations) {
    std::ostringstream json, text;
    listBehaviours(ComponentRegistry::global(), json, true);
    listBehaviours(ComponentRegistry::global(), text, false);
    const Json all = Json::parse(json.str());
    Json campos, cambio;
    for (const auto& b : all) {
        if (b["name"] == "pruebaCampos") campos = b;
        if (b["name"] == "cambioEscena") cambio = b;
    }
    ASSERT_TRUE(campos.is_object());
    EXPECT_EQ(campos["kind"], "behaviour");
    std::vector<std::string> names;
    for (const auto& f : campos["fields"]) names.push_back(f["name"]);
    EXPECT_THAT(names,
                ElementsAre("cuenta", "velocidad", "activo", "mensaje", "destino", "punto", "color",
                            "modo", "mascara", "objetivo", "etiqueta", "plantilla", "sonido",
                            "imagen", "DatosJugador", "puntos", "valores", "alTerminar"));
    EXPECT_EQ(campos["fields"][0],
              Json::parse(R"({"name": "cuenta", "type": "int", "default": 3})"));
    EXPECT_EQ(campos["fields"][7]["default"], "Quieto");
    EXPECT_EQ(campos["fields"][9]["default"], nullptr);
    EXPECT_EQ(campos["operations"][0],
              Json::parse(R"({"name": "Sumar", "arg": "int", "args": ["int"], "result": "none"})"));
    EXPECT_EQ(cambio["sequences"], Json::parse(R"(["Esperar"])"));
    EXPECT_EQ(cambio["timers"], Json::parse(R"(["Avisar"])"));
    EXPECT_THAT(text.str(), HasSubstr("pruebaCampos (behaviour)\n  field cuenta: int = 3\n"));
    EXPECT_THAT(text.str(), HasSubstr("  operation Decir(string)\n"));
}

}  // namespace
}  // namespace mx::test
