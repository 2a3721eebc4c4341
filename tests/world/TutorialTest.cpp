// The tutorial: the test scene's three stored values round trip, and the hint switch's restore.
#include <gtest/gtest.h>

#include "core/physics/Body.h"
#include "core/physics/BoxCollider.h"
#include "core/physics/CircleCollider.h"
#include "tests/support/Harness.h"
#include "world/interruptorTutorial.h"
#include "world/tutorialScript.h"

namespace mx {
namespace {

Text& pruebaLabel(test::World& w) {
    SceneObject& canvas = w.object("Canvas");
    SceneObject& prueba = w.object("prueba", &canvas);
    return prueba.add<Text>();
}

TEST(TutorialScript, StoredValuesRoundTrip) {
    test::World w;
    Text& label = pruebaLabel(w);
    SceneObject& o = w.object("Tutorial");
    auto& saver = o.add<tutorialScript>();
    saver.intA = -7;
    saver.floatB = 2.5f;
    saver.stringC = "Brisko el grande";
    w.frames(1);
    saver.SaveData();
    EXPECT_EQ(w.settings().getInt("inta"), -7);
    EXPECT_EQ(w.settings().getFloat("floatb"), 2.5f);
    EXPECT_EQ(w.settings().getString("stringc"), "Brisko el grande");
    EXPECT_EQ(w.settings().saves, 1) << "saved to disk at once";
    EXPECT_EQ(label.text, "");

    // Another script (the next load of the scene) reads them back and shows the text.
    auto& reader = w.object("Otro").add<tutorialScript>();
    w.frames(1);
    reader.LoatData();
    EXPECT_EQ(reader.intA, -7);
    EXPECT_EQ(reader.floatB, 2.5f);
    EXPECT_EQ(reader.stringC, "Brisko el grande");
    EXPECT_EQ(reader.textoPrueba.get(), &label);
    EXPECT_EQ(label.text, "Brisko el grande");
}

TEST(TutorialScript, LoadingBeforeAnySaveShowsAnEmptyLabel) {
    test::World w;
    Text& label = pruebaLabel(w);
    label.text = "antes";
    auto& t = w.object("Tutorial").add<tutorialScript>();
    t.intA = 3;
    t.floatB = 1;
    t.stringC = "x";
    w.frames(1);
    t.LoatData();
    EXPECT_EQ(t.intA, 0);
    EXPECT_EQ(t.floatB, 0);
    EXPECT_EQ(t.stringC, "");
    EXPECT_EQ(label.text, "");
}

TEST(InterruptorTutorial, EachExitRestoresTheIdleFormFiveSecondsLater) {
    // Binary frame length: the 5 s waits end on exact frames.
    constexpr float kDt = 1.0f / 32;
    test::World w;
    SceneObject& idle = w.object("Desactivado");
    SceneObject& shown = w.object("Activado");
    SceneObject& area = w.object("Interruptor");
    area.add<BoxCollider>().setSensor(true);
    auto& s = area.add<interruptorTutorial>();
    s.explicacionDesactivado = idle.handle();
    s.explicacionActivado = shown.handle();
    SceneObject& jugador = w.object("Jugador");
    jugador.setTag("Player");
    jugador.transform().setPosition({-5, 0, 0});
    jugador.add<Body>().setGravityScale(0);
    jugador.add<CircleCollider>().setRadius(0.2f);
    w.frames(1, kDt);
    EXPECT_TRUE(idle.active());
    EXPECT_FALSE(shown.active());

    auto inside = [&](bool in) {
        jugador.transform().setPosition({in ? 0.0f : -5.0f, 0, 0});
        w.frames(1, kDt);
    };
    inside(true);
    EXPECT_FALSE(idle.active());
    EXPECT_TRUE(shown.active());
    inside(false);  // first exit at t0
    const double t0 = w.engine.time();
    w.run(1, kDt);
    inside(true);  // back within 5 s
    EXPECT_TRUE(shown.active());
    inside(false);  // second exit
    const double t1 = w.engine.time();
    inside(true);  // and back again: the first exit's restore still runs at t0 + 5
    while (shown.active() && w.engine.time() < t0 + 6) w.frames(1, kDt);
    EXPECT_DOUBLE_EQ(w.engine.time(), t0 + 5);
    EXPECT_TRUE(idle.active()) << "idle although the player stands in the area";
    // The second restore comes at its own time; both forms stay idle until the next entry.
    w.run(static_cast<float>(t1 + 5 - w.engine.time()) + kDt, kDt);
    EXPECT_EQ(s.runningSequences("RestaurarTexto"), 0);
    EXPECT_TRUE(idle.active());
    EXPECT_FALSE(shown.active());
    inside(false);
    inside(true);
    EXPECT_TRUE(shown.active());
}

}  // namespace
}  // namespace mx
