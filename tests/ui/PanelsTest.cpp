// Panels and buttons: the share caption's and the share controls' one-second hide under
// repeated presses, the blink, the news box round trip, the label hidden at start, the voice
// line that re-arms by its timer, and the language choice.
#include <gtest/gtest.h>

#include "core/media/AudioSource.h"
#include "core/physics/Body.h"
#include "core/physics/BoxCollider.h"
#include "core/ui/Widgets.h"
#include "tests/support/Harness.h"
#include "ui/MostrarOcultarGameObject.h"
#include "ui/elCuadroTexto.h"
#include "ui/ocultandoBoton.h"
#include "ui/ocultandoBotones.h"
#include "ui/ocultarMostrarObjetos.h"
#include "ui/restablecerBotones.h"
#include "ui/script_Idioma.h"
#include "ui/sonidoPelusko.h"

namespace mx {
namespace {

// Eight of these frames sum to exactly 1.0, so until(w, 0.875) and until(w, 1.0) lie one frame
// apart and tell the last hidden frame from the first shown one. A step with no exact binary form,
// such as 0.1, would let the sums drift across that border.
constexpr float kDt = 0.125f;  // a binary fraction: every time below is exact

/// Frames of kDt up to game time `t`.
void until(test::World& w, double t) {
    while (w.engine.clock().time < t) w.engine.frame(kDt);
}

// Clock of the test: presses at 0 and 0.5, return due at 1.0 from the first press. If the second
// press restarted the wait, the caption would stay hidden until 1.5 and the check at 1.0 would
// fail.
TEST(OcultandoBoton, ASecondPressWithinTheSecondLeavesTheFirstOnesReturn) {
    test::World w;
    w.engine.assets().addClip({"share", 0.1f});
    SceneObject& o = w.object("BotonShare");
    o.add<AudioSource>();
    Text& caption = o.add<Text>();
    auto& b = o.add<ocultandoBoton>();
    b.textoShare = handleOf(&caption);
    b.sonidoShare = w.engine.assets().clip("share");
    w.engine.loadTree(o);
    b.OcultarBoton();
    until(w, 0.5);
    b.OcultarBoton();
    EXPECT_FALSE(caption.enabled());
    until(w, 0.875);
    EXPECT_FALSE(caption.enabled());
    until(w, 1.0);
    EXPECT_TRUE(caption.enabled()) << "one second after the first press";
    // Runs past 1.5, one second after the second press, to see that its own end does not hide the
    // caption again.
    until(w, 2);
    EXPECT_TRUE(caption.enabled());
    EXPECT_EQ(w.events("sound").size(), 2u) << "each press plays the sound";
    // A hide cut short by deactivation leaves the caption hidden; the next press still
    // brings it back a second later.
    b.OcultarBoton();
    // Going inactive ends the hide that was waiting, and coming back does not resume it. That hide
    // began at 2 and would have returned the caption at 3, so finding it still hidden at 4 proves
    // the wait is gone.
    o.setActive(false);
    o.setActive(true);
    until(w, 4);
    EXPECT_FALSE(caption.enabled());
    // The flag stays set because the sequence that would clear it was cut. The press that follows
    // must work in spite of it.
    EXPECT_TRUE(b.procesando);
    b.OcultarBoton();
    // The press came at 4, so the return is due at 5; the check has two frames to spare.
    until(w, 5.25);
    EXPECT_TRUE(caption.enabled());
}

// The controls are of three kinds: an Image and two Texts, which are switched through enabled(),
// and six whole objects, which are switched through active(). The test holds them all to one
// timetable.
TEST(OcultandoBotones, PressesAtZeroAndHalfASecondBringEverythingBackAtOne) {
    test::World w;
    SceneObject& o = w.object("Compartir");
    o.add<AudioSource>();
    Image& img = o.add<Image>();
    auto& b = o.add<ocultandoBotones>();
    b.botonA = handleOf(&img);
    SceneObject& es = w.object("es");
    SceneObject& en = w.object("en");
    b.compartir_Spanish = handleOf(&es.add<Text>());
    b.compartir_English = handleOf(&en.add<Text>());
    std::vector<SceneObject*> otros;
    for (Handle<SceneObject>* h :
         {&b.botonB, &b.botonC, &b.botonD, &b.botonE, &b.botonF, &b.botonG}) {
        // The name is built before the push, so the objects are boton0 to boton5, in the order of
        // the handles botonB to botonG.
        otros.push_back(&w.object("boton" + std::to_string(otros.size())));
        *h = otros.back()->handle();
    }
    for (SceneObject* x : {&o, &es, &en}) w.engine.loadTree(*x);
    for (SceneObject* x : otros) w.engine.loadTree(*x);
    // Returns whether everything shows, and checks on the way that no control is out of step: with
    // the image on and a single object off, both all and none are false and the check fails. The
    // flag restablecerBotones must be true exactly while the controls are hidden.
    auto shown = [&] {
        bool all =
            img.enabled() && b.compartir_Spanish->enabled() && b.compartir_English->enabled();
        bool none =
            !img.enabled() && !b.compartir_Spanish->enabled() && !b.compartir_English->enabled();
        for (SceneObject* x : otros) {
            all = all && x->active();
            none = none && !x->active();
        }
        EXPECT_TRUE(all || none) << "the controls go together";
        EXPECT_EQ(b.restablecerBotones, !all);
        return all;
    };
    b.OcultarBotones();
    EXPECT_FALSE(shown());
    until(w, 0.5);
    b.OcultarBotones();
    until(w, 0.875);
    EXPECT_FALSE(shown());
    until(w, 1.0);
    EXPECT_TRUE(shown()) << "one second after the first press";
    // The second press, at 0.5, has its own restore due at 1.5, so stopping at 2 covers it.
    until(w, 2);
    EXPECT_TRUE(shown()) << "the second restore finds them showing";
    EXPECT_FALSE(b.procesando);
}

TEST(OcultarMostrarObjetos, BlinksBothInHalvesOfPointSixFiveSeconds) {
    test::World w;
    SceneObject& uno = w.object("uno");
    SceneObject& dos = w.object("dos");
    // The blinking component sits on a third object, since hiding its own object would stop the
    // sequence that has to show the pair again.
    SceneObject& o = w.object("Parpadeo");
    auto& b = o.add<ocultarMostrarObjetos>();
    b.uno = uno.handle();
    b.dos = dos.handle();
    for (SceneObject* x : {&uno, &dos, &o}) w.engine.loadTree(*x);
    // Frames of 1/64 s: the first frame starts the blink at t0 = 1/64; it hides at
    // t0 + 0.65, shows at t0 + 1.3, hides at t0 + 1.95 and shows at t0 + 2.6.
    constexpr double t0 = 1.0 / 64;
    // Each pair of times stands 0.03 s before and after a switch, for example 0.62 and 0.68 around
    // 0.65. The loop overshoots by less than one frame, about 0.016 s, so a check never slips over
    // the switch. The times must rise, as the clock runs on from one check to the next.
    const struct {
        double t;
        bool shown;
    } checks[] = {{0.62, true}, {0.68, false}, {1.27, false}, {1.33, true},
                  {1.92, true}, {1.98, false}, {2.57, false}, {2.63, true}};
    for (const auto& c : checks) {
        while (w.engine.clock().time < t0 + c.t) w.engine.frame(1.0f / 64);
        EXPECT_EQ(uno.active(), c.shown) << c.t;
        EXPECT_EQ(dos.active(), c.shown) << c.t;
    }
}

TEST(CuadroTexto, OpeningAndClosingReturnsEveryObjectToItsState) {
    test::World w;
    SceneObject& o = w.object("Menu");
    auto& abrir = o.add<elCuadroTexto>();
    auto& cerrar = o.add<restablecerBotones>();
    std::vector<SceneObject*> all;
    // Takes a pointer to a member of CuadroTexto, the base both components share, so that one call
    // wires the same object into the opener and the closer. The order of the calls matters: the
    // checks below go by index, with the two objects that start hidden at 0 and 1.
    auto make = [&](const char* name, bool active, Handle<SceneObject> CuadroTexto::*field) {
        SceneObject& x = w.object(name);
        x.setActive(active);
        abrir.*field = x.handle();
        cerrar.*field = x.handle();
        all.push_back(&x);
    };
    make("cuadro", false, &CuadroTexto::miCuadroTexto);
    make("leido", false, &CuadroTexto::yaLoHeLeido);
    make("novedades", true, &CuadroTexto::novedadesVersion);
    for (auto f : {&CuadroTexto::botonA, &CuadroTexto::botonB, &CuadroTexto::botonC,
                   &CuadroTexto::botonD, &CuadroTexto::botonE, &CuadroTexto::botonF})
        make("boton", true, f);
    w.frames(1);
    abrir.MostrarCuadroTexto();
    // Open is the exact reverse of the start: indices 0 and 1 show and the other seven hide. After
    // closing, i >= 2 is again the state that make() set.
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->active(), i < 2) << i;
    cerrar.OcultarCuadroTexto();
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->active(), i >= 2) << i;
}

// Only the Text component is switched off; the object stays active, so whatever else it carries
// goes on working.
TEST(MostrarOcultarGameObject, HidesTheLabelAndKeepsTheObject) {
    test::World w;
    SceneObject& o = w.object("Etiqueta");
    Text& t = o.add<Text>();
    o.add<MostrarOcultarGameObject>();
    w.engine.loadTree(o);
    w.frames(1);
    EXPECT_FALSE(t.enabled());
    EXPECT_TRUE(o.active());
}

TEST(SonidoPelusko, PlayerLeavingPlaysOnceAndTheTimerReArmsTheInactiveTrigger) {
    test::World w;
    w.engine.assets().addClip({"hola", 0.5f});
    SceneObject& zona = w.object("Pelusko");
    // A sensor reports overlaps without pushing, so the two bodies can start inside the zone at
    // the origin.
    zona.add<BoxCollider>().setSensor(true);
    auto& s = zona.add<sonidoPelusko>();
    s.miSonidoPelusko = w.engine.assets().clip("hola");
    s.tiempoRestaurarCollider = 2;
    SceneObject& otro = w.object("Caja");
    otro.add<Body>().setBodyType(BodyType::Kinematic);
    otro.add<BoxCollider>().setSize({0.5f, 0.5f});
    SceneObject& jugador = w.object("Jugador");
    jugador.setTag("Player");
    jugador.add<Body>().setBodyType(BodyType::Kinematic);
    jugador.add<BoxCollider>().setSize({0.5f, 0.5f});
    jugador.add<AudioSource>();
    for (SceneObject* x : {&zona, &otro, &jugador}) w.engine.loadTree(*x);
    // These frames let the overlaps be noticed while both bodies are inside; without an entry
    // there would be no exit to react to.
    w.frames(3, 0.02f);
    otro.transform().setPosition({5, 0, 0});
    w.frames(3, 0.02f);
    EXPECT_TRUE(w.events("sound").empty()) << "only the player counts";
    EXPECT_TRUE(zona.active());
    jugador.transform().setPosition({5, 0, 0});
    w.frames(3, 0.02f);
    ASSERT_EQ(w.events("sound").size(), 1u);
    // The clip is set on the zone's component but sounds from the player's own AudioSource, which
    // is why the player needs one. The zone turns itself off in the same step.
    EXPECT_EQ(w.events("sound")[0].data["object"], "Jugador");
    EXPECT_FALSE(zona.active());
    jugador.transform().setPosition({0, 0, 0});
    // About 1.5 s of the 2 s wait pass with the player back inside, and the exit that follows
    // meets an inactive zone, so the count stays at 1.
    w.run(1.5f, 0.02f);
    jugador.transform().setPosition({5, 0, 0});
    w.frames(3, 0.02f);
    EXPECT_EQ(w.events("sound").size(), 1u) << "not re-armed yet";
    // Brings the time since the first exit to a little over 2.1 s, past tiempoRestaurarCollider.
    // The timer has to run although the zone is inactive.
    w.run(0.6f, 0.02f);
    EXPECT_TRUE(zona.active()) << "re-armed 2 s after the exit";
    jugador.transform().setPosition({0, 0, 0});
    w.frames(3, 0.02f);
    jugador.transform().setPosition({5, 0, 0});
    w.frames(3, 0.02f);
    EXPECT_EQ(w.events("sound").size(), 2u);
}

// Catalan stands for the languages that are neither of the two: they get the English objects, not
// the Spanish ones. Each case has a world of its own, so the log compared at the end holds that
// case's single line.
TEST(ScriptIdioma, SpanishShowsTheSpanishObjectsAndAnyOtherLanguageTheEnglishOnes) {
    const struct {
        const char* language;
        bool spanish;
        const char* line;
    } cases[] = {{"Spanish", true, "Este sistema esta en Español"},
                 {"English", false, "Este sistema esta en otro idioma"},
                 {"Catalan", false, "Este sistema esta en otro idioma"}};
    for (const auto& c : cases) {
        test::World w;
        w.platform().languageValue = c.language;
        SceneObject& es = w.object("es");
        SceneObject& en = w.object("en");
        // Starting both objects in the wrong state means the component must switch one on and the
        // other off; a component that did nothing would fail in every case.
        es.setActive(!c.spanish);  // each starts the wrong way round
        en.setActive(c.spanish);
        SceneObject& o = w.object("Idioma");
        auto& s = o.add<script_Idioma>();
        s.objeto_spanish = es.handle();
        s.objeto_english = en.handle();
        for (SceneObject* x : {&es, &en, &o}) w.engine.loadTree(*x);
        w.frames(1);
        EXPECT_EQ(es.active(), c.spanish) << c.language;
        EXPECT_EQ(en.active(), !c.spanish) << c.language;
        EXPECT_EQ(w.lines(), std::vector<std::string>{c.line}) << c.language;
    }
}

}  // namespace
}  // namespace mx
