// The bundled menus and interface test scene played headless with its input script: crossed
// sliders, button sounds, share hides, the news box, pause by button and key with game time
// frozen, random music, the voice line and its re-arming, the language objects and quitting;
// seen in the log, the trace and the dump. Also the same scene on a Spanish system.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/scene/Runner.h"
#include "game/Behaviours.h"
#include "tests/settings/TempFolder.h"

namespace mx {
namespace {

nlohmann::json objectAt(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return o;
    ADD_FAILURE() << "no object " << path;
    return {};
}

nlohmann::json fieldsOf(const nlohmann::json& object, const std::string& type) {
    for (const auto& c : object["components"])
        if (c["type"] == type) return c["fields"];
    ADD_FAILURE() << "no " << type;
    return {};
}

/// The log lines of the scene's eleven language switches as it starts (the screen's own
/// object and each text of the pause menu, the share and news panels and the blinking texts).
std::string idiomas(const std::string& line) {
    std::string all;
    for (int i = 0; i < 11; ++i) all += line + "\n";
    return all;
}

struct SceneRun {
    test::TempFolder dir;
    RunOptions o;
    std::ostringstream out, err;
    std::unique_ptr<HeadlessRun> run;
    nlohmann::json dump;

    SceneRun(const std::string& language, bool script, float seconds) {
        registerAll(ComponentRegistry::global());
        o.root = MX_DATA_DIR;
        o.scene = std::string(MX_DATA_DIR) + "/scenes/ui_test.json";
        if (script) o.inputScript = std::string(MX_DATA_DIR) + "/scenes/scripts/ui.txt";
        o.language = language;
        o.seconds = seconds;
        o.recordTrace = true;
        o.dumpFile = dir / "final.json";
        run = std::make_unique<HeadlessRun>(o, out, err);
        EXPECT_EQ(run->prepare(), kExitOk) << err.str();
        EXPECT_EQ(run->run(), kExitOk) << err.str();
        EXPECT_EQ(err.str(), "") << "a clean scene reports nothing";
        std::ifstream in(o.dumpFile);
        dump = nlohmann::json::parse(in);
    }
    [[nodiscard]] std::vector<TraceEvent> events(const std::string& kind) const {
        return run->engine().trace().ofKind(kind);
    }
    /// (game time, clip) of the sounds of one object.
    [[nodiscard]] std::vector<std::pair<double, std::string>> sounds(
        const std::string& object) const {
        std::vector<std::pair<double, std::string>> s;
        for (const auto& e : events("sound"))
            if (e.data["object"] == object) s.emplace_back(e.time, e.data["clip"]);
        return s;
    }
};

TEST(UiTestScene, ScriptShowsMenusPauseMusicPanelsAndLanguage) {
    SceneRun r("English", true, 20);
    EXPECT_EQ(r.out.str(), idiomas("Este sistema esta en otro idioma") + "ha quitado el juego\n");

    // The slider labelled music moves "volMusica", the one labelled effects "volEfectos",
    // also while paused (the last move, at 6 s of run time).
    std::vector<std::pair<std::string, float>> mixer;
    for (const auto& e : r.events("mixer"))
        mixer.emplace_back(e.data["parameter"], e.data["value"]);
    EXPECT_EQ(mixer, (std::vector<std::pair<std::string, float>>{
                         {"volMusica", -10.0f}, {"volEfectos", -30.0f}, {"volMusica", -20.0f}}));
    EXPECT_EQ(r.dump["mixer"]["volMusica"], -20.0);
    EXPECT_EQ(r.dump["mixer"]["volEfectos"], -30.0);

    // Paused by the button at 5 s, resumed by the key at 7 s, paused by the key at 8 s,
    // resumed by the button at 9 s: game time stood still for 3 of the 16 s before the quit.
    using Sounds = std::vector<std::pair<double, std::string>>;
    const Sounds pausa = r.sounds("CanvasPausa/BotonPausa");
    ASSERT_EQ(pausa.size(), 4u);
    EXPECT_EQ(pausa[0].second, "pausaOut");  // button pauses
    EXPECT_EQ(pausa[1].second, "pausaOut");  // key resumes
    EXPECT_EQ(pausa[2].second, "pausaIn");   // key pauses
    EXPECT_EQ(pausa[3].second, "pausaIn");   // button resumes
    EXPECT_NEAR(pausa[0].first, pausa[1].first, 1e-9) << "no game time passed while paused";
    EXPECT_NEAR(pausa[2].first, pausa[3].first, 1e-9);
    const auto quit = r.events("quit");
    ASSERT_EQ(quit.size(), 1u);
    EXPECT_NEAR(quit[0].time, 13.0, 0.02);
    EXPECT_EQ(r.dump["timeScale"], 1.0);
    const auto boton = objectAt(r.dump, "CanvasPausa/BotonPausa");
    EXPECT_EQ(fieldsOf(boton, "Image")["sprite"], "botonPausa");
    EXPECT_EQ(fieldsOf(boton, "pausa")["contar1"], 2);
    EXPECT_EQ(fieldsOf(boton, "pausa")["comprobar"], true);

    // Music: never the same song twice in a row; none starts while paused; the one whose
    // object the pause made inactive comes back at the resume.
    const Sounds musica = r.sounds("Musica");
    ASSERT_GE(musica.size(), 3u);
    for (std::size_t i = 1; i < musica.size(); ++i)
        EXPECT_NE(musica[i].second, musica[i - 1].second) << i;
    std::vector<std::int64_t> pauseFrames, musicFrames;
    for (const auto& e : r.events("sound")) {
        if (e.data["object"] == "CanvasPausa/BotonPausa") pauseFrames.push_back(e.frame);
        if (e.data["object"] != "Musica") continue;
        musicFrames.push_back(e.frame);
        EXPECT_EQ(e.data["output"], "musica");
    }
    ASSERT_EQ(pauseFrames.size(), 4u);
    int resumedWithMusic = 0;
    for (std::int64_t f : musicFrames) {
        EXPECT_FALSE(f > pauseFrames[0] && f < pauseFrames[1]) << "a song while paused";
        if (f == pauseFrames[1]) ++resumedWithMusic;
    }
    EXPECT_EQ(resumedWithMusic, 1) << "the music comes back with the resume";

    // Button sounds, the load and start sounds, the test sound, the share sounds.
    EXPECT_EQ(r.sounds("CanvasPausa/MenuPausa").size(), 2u);
    EXPECT_EQ(r.sounds("Sonidos/Volver").size(), 1u);
    EXPECT_EQ(r.sounds("Sonidos/Inicio").size(), 1u);
    EXPECT_EQ(r.sounds("Sonidos/Prueba").size(), 1u);
    EXPECT_EQ(r.sounds("CanvasShare/BotonShare").size(), 2u);
    EXPECT_EQ(r.sounds("CanvasShare/PanelShare").size(), 2u);

    // The player drifts out of the voice line's area once: one line, the trigger re-armed
    // 2 s later by its timer.
    const Sounds voz = r.sounds("Jugador");
    ASSERT_EQ(voz.size(), 1u);
    const auto timers = r.events("timer");
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_NEAR(timers[0].time - voz[0].first, 2.0, 0.02);
    EXPECT_TRUE(objectAt(r.dump, "Pelusko")["active"].get<bool>());

    // Everything hidden came back; the news box closed again; the label stays hidden.
    EXPECT_TRUE(objectAt(r.dump, "CanvasShare/Botones/BotonB")["active"].get<bool>());
    EXPECT_FALSE(objectAt(r.dump, "CanvasNovedades/CuadroTexto")["active"].get<bool>());
    EXPECT_TRUE(objectAt(r.dump, "CanvasNovedades/Menu/BotonA")["active"].get<bool>());
    const auto oculto = objectAt(r.dump, "CanvasTextos/Oculto");
    EXPECT_FALSE(oculto["components"][0]["enabled"].get<bool>());
    EXPECT_TRUE(objectAt(r.dump, "CanvasIdioma/English")["active"].get<bool>());
    EXPECT_FALSE(objectAt(r.dump, "CanvasIdioma/Spanish")["active"].get<bool>());
}

TEST(UiTestScene, OnASpanishSystemTheSpanishObjectsShow) {
    SceneRun r("Spanish", false, 0.1f);
    EXPECT_EQ(r.out.str(), idiomas("Este sistema esta en Español"));
    EXPECT_TRUE(objectAt(r.dump, "CanvasIdioma/Spanish")["active"].get<bool>());
    EXPECT_FALSE(objectAt(r.dump, "CanvasIdioma/English")["active"].get<bool>());
}

}  // namespace
}  // namespace mx
