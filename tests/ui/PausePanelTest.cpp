// The pause panel of the first level, as a player meets it: it shows over the frozen game
// whichever way the game was paused and only then, its resume button resumes at the first
// press, its sliders move and show the mixer's volumes, and its menu and quit buttons leave.
#include <gtest/gtest.h>

#include <string>

#include "core/ui/Widgets.h"
#include "player/jugadorEstado.h"
#include "tests/support/SceneRun.h"
#include "ui/pausa.h"

namespace mx {
namespace {

class PausePanel : public test::SceneRun {
protected:
    void start(const std::string& language, const std::string& scene = "nivel1") {
        ASSERT_NO_FATAL_FAILURE(SceneRun::start(scene, language));
        frames(2);
    }
    void SetUp() override { start("English"); }
    SceneObject* at(const std::string& path) { return findObjectByPath(engine(), path); }
    bool panelShown() {
        SceneObject* p = at("PanelPausa");
        return p && p->activeInTree();
    }
    void press(const std::string& path) {
        SceneObject* o = at(path);
        ASSERT_TRUE(o) << path;
        ASSERT_TRUE(o->get<Button>()->click()) << path << " is not on show";
        frames(1);
    }
    void key() {
        engine().input().pressKey("p");
        frames(1);
    }
    pausa& levelPause() { return *at("CanvasHud/botonPausa")->get<pausa>(); }
    float mixer(const char* name) {
        float v = 1;
        EXPECT_TRUE(engine().mixer().getFloat(name, v));
        return v;
    }
};

TEST_F(PausePanel, ShowsWhileFrozenAndResumesAtTheFirstPressWhicheverWayItPaused) {
    EXPECT_TRUE(at("PanelPausa")) << "the level's one object made the panel";
    EXPECT_FALSE(panelShown()) << "hidden while the game runs";
    // Paused by the key, by the on-screen button (an odd press count, which a second press of
    // the button would need to resume), and by anything else that stops the clock.
    const std::function<void()> pauses[] = {
        [&] { key(); },
        [&] { press("CanvasHud/botonPausa"); },
        [&] {
            engine().setTimeScale(0);
            frames(1);
        },
    };
    for (std::size_t i = 0; i < std::size(pauses); ++i) {
        pauses[i]();
        EXPECT_EQ(engine().timeScale(), 0.0f) << i;
        EXPECT_TRUE(panelShown()) << i;
        const double frozen = engine().clock().time;
        frames(30);
        EXPECT_EQ(engine().clock().time, frozen) << "the game stands still under the panel";
        press("PanelPausa/BotonSeguir");
        EXPECT_EQ(engine().timeScale(), 1.0f) << "one press resumes, way " << i;
        EXPECT_FALSE(panelShown()) << i;
        EXPECT_TRUE(jugadorEstado::instacia.get()->tiempoEsActivo) << i;
        EXPECT_TRUE(at("Musica")->active()) << "the music is back, way " << i;
        EXPECT_EQ(at("CanvasHud/botonPausa")->get<Image>()->sprite()->name, "botonPausa") << i;
    }
    // Pressed while the game runs, resume does nothing; the key still pauses after it.
    at("PanelPausa")->setActive(true);
    ASSERT_TRUE(at("PanelPausa/BotonSeguir")->get<Button>()->click());
    frames(1);
    EXPECT_EQ(engine().timeScale(), 1.0f);
    EXPECT_FALSE(panelShown());
    key();
    EXPECT_EQ(engine().timeScale(), 0.0f);
    EXPECT_EQ(levelPause().contar1, 1)
        << "the button was pressed once, the panel's resume is no press of it";
}

TEST_F(PausePanel, EveryLevelShowsOnePanel) {
    // Two panels would stack into one picture, but the keys would walk two sets of buttons.
    for (const char* level : {"nivel1", "nivel2", "nivel3", "nivel4", "nivel5"}) {
        start("English", level);
        key();
        int panels = 0;
        for (SceneObject* o : engine().objects())
            panels += !o->transform().parent() && o->name() == "PanelPausa" && o->activeInTree();
        EXPECT_EQ(panels, 1) << level;
    }
}

TEST_F(PausePanel, SlidersMoveTheMixerAndShowItsVolumesWhenThePanelComesUp) {
    key();
    // Labelled music sets "volMusica", labelled effects "volEfectos", as in the menu.
    at("PanelPausa/SliderMusica")->get<Slider>()->setValue(-30);
    at("PanelPausa/SliderEfectos")->get<Slider>()->setValue(-50);
    EXPECT_EQ(mixer("volMusica"), -30.0f);
    EXPECT_EQ(mixer("volEfectos"), -50.0f);
    key();
    engine().mixer().setFloat("volMusica", -10);  // set elsewhere while the panel was away
    key();
    EXPECT_EQ(at("PanelPausa/SliderMusica")->get<Slider>()->value(), -10.0f);
    EXPECT_EQ(at("PanelPausa/SliderEfectos")->get<Slider>()->value(), -50.0f);
}

TEST_F(PausePanel, MenuLeavesRunningAndQuitQuits) {
    key();
    press("PanelPausa/BotonMenu");
    EXPECT_EQ(engine().sceneName(), "01menu");
    EXPECT_EQ(engine().timeScale(), 1.0f) << "the menu and the next level need game time";
    start("English");
    key();
    press("PanelPausa/BotonSalir");
    EXPECT_TRUE(engine().quitRequested());
}

TEST_F(PausePanel, SpeaksTheSystemsLanguage) {
    for (const char* language : {"Spanish", "English"}) {
        start(language);
        key();
        const bool spanish = std::string(language) == "Spanish";
        for (const char* path :
             {"PanelPausa/Titulo", "PanelPausa/BotonSeguir/Texto", "PanelPausa/BotonMenu/Texto",
              "PanelPausa/BotonSalir/Texto", "PanelPausa/SliderMusica/Texto"}) {
            EXPECT_EQ(at(std::string(path) + "/Spanish")->activeInTree(), spanish) << path;
            EXPECT_EQ(at(std::string(path) + "/English")->activeInTree(), !spanish) << path;
        }
    }
}

}  // namespace
}  // namespace mx
