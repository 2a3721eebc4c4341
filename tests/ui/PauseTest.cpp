// The pause by key and by button: the clips each way plays, the swapped sprites, the player's
// flag, the scene music, and time scale 0 freezing waits and timers while the menu still
// answers.
#include <gtest/gtest.h>

#include "core/media/AudioSource.h"
#include "core/ui/Widgets.h"
#include "player/jugadorEstado.h"
#include "tests/core/Probe.h"
#include "tests/support/Harness.h"
#include "ui/control_musicaEscena.h"
#include "ui/gestionMenu.h"
#include "ui/pausa.h"

namespace mx {
namespace {

struct Menu {
    test::World w;
    SceneObject* musica = nullptr;
    Image* boton = nullptr;
    pausa* p = nullptr;
    jugadorEstado* jugador = nullptr;

    Menu() {
        auto& a = w.engine.assets();
        a.addClip({"pausaIn", 0.1f});
        a.addClip({"pausaOut", 0.1f});
        a.addSprite({"botonPausa", 64, 64, {}});
        a.addSprite({"botonPlay", 64, 64, {}});
        SceneObject& j = w.object("Jugador");
        jugador = &j.add<jugadorEstado>();
        musica = &w.object("Musica");
        SceneObject& b = w.object("BotonPausa");
        boton = &b.add<Image>();
        b.add<AudioSource>();
        p = &b.add<pausa>();
        p->i1 = handleOf(boton);
        p->botonDePausaIn = a.clip("pausaIn");
        p->botonDePausaOut = a.clip("pausaOut");
        p->musicaEscena = musica->handle();
        for (SceneObject* o : {&j, musica, &b}) w.engine.loadTree(*o);
        w.frames(1);
        w.engine.trace().clear();
    }
    void key() {
        w.engine.input().pressKey("p");
        w.frames(1);
    }
    [[nodiscard]] std::string sprite() const {
        return boton->sprite() ? boton->sprite()->name : "none";
    }
    [[nodiscard]] std::vector<std::string> clips() const {
        std::vector<std::string> out;
        for (const auto& e : w.events("sound")) {
            EXPECT_TRUE(e.data["oneShot"].get<bool>());
            out.push_back(e.data["clip"]);
        }
        return out;
    }
    void expectPaused(bool paused, const std::string& when) const {
        EXPECT_EQ(w.engine.timeScale(), paused ? 0.0f : 1.0f) << when;
        EXPECT_EQ(sprite(), paused ? "botonPlay" : "botonPausa") << when;
        EXPECT_EQ(musica->active(), !paused) << when;
        EXPECT_EQ(jugador->tiempoEsActivo, !paused) << when;
    }
};

TEST(Pausa, KeyPausesByTimeScaleAndButtonByPressCountWithTheClipsSwapped) {
    // Each step: a key press or a button press, then the state and the clip it played.
    const struct {
        bool key;
        bool paused;
        const char* clip;
        bool comprobar;
    } steps[] = {
        {true, true, "pausaIn", false},    // key at scale 1 pauses
        {true, false, "pausaOut", false},  // key at scale 0 resumes
        {false, true, "pausaOut", false},  // first press (odd) pauses
        {true, false, "pausaOut", false},  // the key resumes whatever the count
        {false, false, "pausaIn", true},   // second press (even) "resumes" an unpaused game
        {false, true, "pausaOut", false},  // third press pauses again
    };
    Menu m;
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        if (steps[i].key)
            m.key();
        else
            m.p->Pause();
        expected.push_back(steps[i].clip);
        m.expectPaused(steps[i].paused, "step " + std::to_string(i));
        EXPECT_EQ(m.p->comprobar, steps[i].comprobar) << "step " << i;
    }
    EXPECT_EQ(m.clips(), expected);
    EXPECT_EQ(m.p->contar1, 3);
}

TEST(Pausa, KeyDoesNothingAtAnotherTimeScale) {
    Menu m;
    m.w.engine.setTimeScale(0.5f);
    m.key();
    EXPECT_EQ(m.w.engine.timeScale(), 0.5f);
    EXPECT_TRUE(m.clips().empty());
    EXPECT_TRUE(m.musica->active());
}

TEST(Pausa, PauseFreezesWaitsAndTimersWhileTheMenuStillAnswers) {
    test::registerProbes();
    Menu m;
    SceneObject& o = m.w.object("Reloj");
    auto& probe = o.add<test::Probe>();
    auto& silencio = o.add<control_musicaEscena>();
    auto& musicaFuente = o.add<AudioSource>();
    auto& menu = o.add<gestionMenu>();
    m.w.engine.loadTree(o);
    probe.startTimer("Tick", 0.5f);
    probe.startSequence("Steps");  // "step2" after 1 s
    silencio.GestionMusica();      // the source back 5 s later
    m.w.run(0.25f);
    m.p->Pause();
    const double frozenAt = m.w.engine.clock().time;
    m.w.run(10);
    EXPECT_EQ(m.w.engine.clock().time, frozenAt) << "game time stands still";
    EXPECT_EQ(m.w.count("p:tick"), 0);
    EXPECT_EQ(m.w.count("p:step2"), 0);
    EXPECT_FALSE(musicaFuente.enabled());
    // The menu works while paused: a slider moves the mixer, the key resumes.
    Slider& s = o.add<Slider>();
    s.minValue = -80;
    s.maxValue = 0;
    s.onValueChanged.push_back({});
    s.onValueChanged.back().target = o.handle();
    s.onValueChanged.back().behaviour = "gestionMenu";
    s.onValueChanged.back().op = "ControlVolumenEfectos";
    s.setValue(-20);
    float v = 0;
    ASSERT_TRUE(m.w.engine.mixer().getFloat("volMusica", v));
    EXPECT_EQ(v, -20.0f) << "the effects operation moves the music parameter";
    (void)menu;
    m.key();
    m.w.run(0.3f);
    EXPECT_EQ(m.w.count("p:tick"), 1) << "0.25 s before the pause + 0.25 s after it";
    EXPECT_EQ(m.w.count("p:step2"), 0);
    m.w.run(0.5f);
    EXPECT_EQ(m.w.count("p:step2"), 1);
    EXPECT_FALSE(musicaFuente.enabled());
    m.w.run(4);
    EXPECT_TRUE(musicaFuente.enabled()) << "5 s of game time after the call";
}

}  // namespace
}  // namespace mx
