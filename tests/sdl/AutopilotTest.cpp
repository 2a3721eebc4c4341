// The autopilot's choices on a screen without a player and in a crowd: it reads a screen for a
// moment and presses the first button of its list that is on show, and it unleashes the magic
// when viruses close in, once a crowd.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/object/Transform.h"
#include "core/protocols/Brisko.h"
#include "core/render/View.h"
#include "core/scene/InputScript.h"
#include "core/ui/Widgets.h"
#include "platform/autopilot/Autopilot.h"
#include "platform/sdl/InputSink.h"
#include "tests/sdl/LevelRun.h"
#include "tests/support/Harness.h"

namespace mx::test {
namespace {

// The clicks the autopilot makes, by object name; the rest of its input is dropped.
struct Clicks final : InputSink {
    std::vector<std::string> got;
    void axis(const std::string&, float) override {}
    void standardAxis(const std::string&, float) override {}
    void press(const std::string&) override {}
    void release(const std::string&) override {}
    void key(const std::string&) override {}
    void click(Button& b) override { got.push_back(b.object().name()); }
    void slide(Slider&, float) override {}
    void type(InputField&, const std::string&) override {}
};

Button& button(World& w, SceneObject& parent, const char* name) {
    SceneObject& o = w.engine.createObject(name, &parent);
    o.add<Image>();
    return o.add<Button>();
}

// A button at `path` on a screen's canvas, the objects above it made as needed.
void buttonAt(Engine& e, const std::string& path) {
    SceneObject* parent = nullptr;
    for (std::size_t from = 0;;) {
        const std::size_t cut = path.find('/', from);
        SceneObject* o = findObjectByPath(e, path.substr(0, cut));
        if (!o) {
            o = &e.createObject(path.substr(from, cut == std::string::npos ? cut : cut - from),
                                parent);
            o->setLayer(kUiLayer);
        }
        parent = o;
        if (cut == std::string::npos) break;
        from = cut + 1;
    }
    parent->add<Image>();
    parent->add<Button>();
}

TEST(Autopilot, ReadsAScreenThenPressesTheFirstListedButtonOnShow) {
    World w;
    SceneObject& canvas = w.object("Canvas");
    canvas.setLayer(kUiLayer);
    button(w, canvas, "Salir");  // not in the list: never pressed
    Button& otra = button(w, canvas, "BotonOtra");
    Button& volver = button(w, canvas, "BotonVolver");
    w.engine.loadTree(canvas);
    Autopilot pilot;
    Clicks clicks;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            pilot.drive(w.engine, clicks);
            w.frames(1);
        }
        return std::exchange(clicks.got, {});
    };
    EXPECT_TRUE(frames(pilot.readFrames - 1).empty()) << "it reads the screen first";
    EXPECT_EQ(frames(1), std::vector<std::string>{"BotonOtra"}) << "the first listed on show";
    // Nothing happened: it tries again after as long, and a button not on show is passed by.
    otra.interactable = false;
    EXPECT_EQ(frames(pilot.readFrames), std::vector<std::string>{"BotonVolver"});
    volver.object().setActive(false);
    EXPECT_TRUE(frames(3 * pilot.readFrames).empty());
    EXPECT_EQ(pilot.pressed(),
              (std::vector<std::string>{"Canvas/BotonOtra", "Canvas/BotonVolver"}));
}

TEST(Autopilot, AfterAGameOverGoesBackThroughTheMenuToTheFurthestLevelOpen) {
    World w;
    auto screen = [](std::vector<std::string> paths) {
        return [paths](Engine& e) {
            for (const std::string& path : paths) buttonAt(e, path);
        };
    };
    w.engine.setBuildList({{"gameOver", screen({"Canvas/BotonOtra", "Canvas/BotonMenu"})},
                           {"01menu", screen({"Canvas/BotonNuevaPartida", "Niveles/Lista/Nivel1",
                                              "Niveles/Lista/Nivel2"})},
                           {"04escenaFinal", screen({"Canvas/BotonVolver"})}});
    Autopilot pilot;
    Clicks clicks;
    auto visit = [&](const char* scene) {
        EXPECT_TRUE(w.engine.loadSceneNow(scene));
        for (int i = 0; i < pilot.readFrames; ++i) {
            pilot.drive(w.engine, clicks);
            w.frames(1);
        }
        return std::exchange(clicks.got, {});
    };
    EXPECT_EQ(visit("gameOver"), std::vector<std::string>{"BotonMenu"});
    EXPECT_EQ(visit("01menu"), std::vector<std::string>{"Nivel2"}) << "the points won are kept";
    EXPECT_EQ(visit("04escenaFinal"), std::vector<std::string>{"BotonVolver"});
    EXPECT_EQ(visit("01menu"), std::vector<std::string>{"BotonNuevaPartida"})
        << "after the final scene, a new game";
}

TEST(Autopilot, UnleashesTheMagicOnceACrowdClosesIn) {
    World w;
    SceneObject& player = w.object("Jugador");
    player.setTag("Player");
    SceneObject& hud = w.object("CanvasHud");
    hud.setLayer(kUiLayer);
    Button& magia = button(w, hud, "botonMagia");
    w.engine.loadTree(hud);
    Autopilot pilot;
    std::vector<SceneObject*> viruses;
    for (int i = 0; i < pilot.magicCrowd; ++i) {
        SceneObject& v = w.object("virus" + std::to_string(i));
        v.setTag("enemigo");
        v.transform().setPosition({5.0f + i, 0, 0});  // out of reach
        viruses.push_back(&v);
    }
    Clicks clicks;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            pilot.drive(w.engine, clicks);
            w.frames(1);
        }
        return std::exchange(clicks.got, {});
    };
    EXPECT_TRUE(frames(10).empty()) << "viruses far off are shot, not magicked";
    for (int i = 0; i < pilot.magicCrowd; ++i)
        viruses[i]->transform().setPosition({1.0f, 0.5f * i - 0.5f, 0});
    magia.interactable = false;
    EXPECT_TRUE(frames(10).empty()) << "no magic to use";
    magia.interactable = true;
    EXPECT_EQ(frames(60), std::vector<std::string>{"botonMagia"}) << "one crowd, one use";
}

// The bundled game from `scene`, played by the autopilot: the scenes it goes through, in order.
struct Chain {
    std::unique_ptr<HeadlessRun> run;
    std::vector<std::string> scenes;
    std::ostringstream out, err;

    explicit Chain(const std::string& scene) {
        RunOptions o = levelOptions(0, scene);
        o.recordTrace = false;
        run = std::make_unique<HeadlessRun>(o, out, err);
        EXPECT_EQ(run->prepare(), kExitOk) << err.str();
        EXPECT_EQ(run->run(), kExitOk) << err.str();
        scenes.push_back(engine().sceneName());
    }
    Engine& engine() { return run->engine(); }
    /// Plays until `scene` loads once more, or `seconds` of game time are over.
    void playUntil(const std::string& scene, double seconds) {
        Autopilot pilot;
        EngineInput input(engine());
        const double end = engine().clock().time + seconds;
        const auto before = std::count(scenes.begin(), scenes.end(), scene);
        while (engine().clock().time < end && !engine().quitRequested() &&
               std::count(scenes.begin(), scenes.end(), scene) == before) {
            pilot.drive(engine(), input);
            engine().frame(1.0f / kRunFramesPerSecond);
            if (engine().sceneName() != scenes.back()) scenes.push_back(engine().sceneName());
        }
    }
    [[nodiscard]] std::string seen() const {
        std::string s;
        for (const auto& n : scenes) s += n + " ";
        return s;
    }
};

TEST(Autopilot, GoesFromTheFirstScreenThroughEveryScreenIntoTheFirstLevel) {
    Chain c("");
    ASSERT_EQ(c.engine().sceneIndex(), 0);
    c.playUntil("nivel1", 20);
    ASSERT_EQ(c.scenes.back(), "nivel1") << c.seen();
    // Each screen on the way is left once, by its button or its timer.
    for (std::size_t i = 0; i + 1 < c.scenes.size(); ++i)
        EXPECT_EQ(std::count(c.scenes.begin(), c.scenes.end(), c.scenes[i]), 1) << c.seen();
    EXPECT_TRUE(c.err.str().empty()) << c.err.str();
}

// A level from its start, with the points a player brings to it, played through to the scene
// after it on three lives; each its own test, so that they run side by side.
struct LevelThrough {
    const char* level;
    std::int32_t points;
    const char* next;
};

class AutopilotLevel : public ::testing::TestWithParam<LevelThrough> {};

TEST_P(AutopilotLevel, PlaysItThroughToTheNextScene) {
    const LevelThrough& t = GetParam();
    Chain c(t.level);
    c.engine().dataAssets().get<Brisko>()->puntuacionJugador = t.points;
    c.playUntil(t.next, 360);
    EXPECT_EQ(c.scenes.back(), t.next) << c.seen();
    EXPECT_TRUE(c.err.str().empty()) << c.err.str();
}

// The fourth level: the wall crossed only by the portals high up, stick bosses gathering on the
// ground, tanks and shooting bosses firing, waves from both sides, the long stretch after them,
// and the points the goal asks for won on the way. The last: portals, bar doors and the
// teleporter, five trenches and everything else, then its goal and the milestones.
INSTANTIATE_TEST_SUITE_P(LastLevels, AutopilotLevel,
                         ::testing::Values(LevelThrough{"nivel4", 45000, "nivel5"},
                                           LevelThrough{"nivel5", 70000, "04escenaFinal"}),
                         [](const auto& info) { return std::string(info.param.level); });

TEST(Autopilot, FromTheLastLevelsEndToTheFinalSceneAndIntoANewGame) {
    // The last level of the build list, started with the points of a whole game played, the
    // player brought to its goal when it has one.
    std::string last;
    {
        Chain probe("");
        for (int n = 1; n <= 9; ++n)
            if (probe.engine().sceneIndexOf("nivel" + std::to_string(n)) >= 0)
                last = "nivel" + std::to_string(n);
    }
    ASSERT_FALSE(last.empty());
    Chain c(last);
    c.engine().dataAssets().get<Brisko>()->puntuacionJugador = 200000;
    if (SceneObject* goal = c.engine().find("meta"))
        c.engine().findTagged("Player")->transform().setPosition(goal->transform().position() -
                                                                 Vec3(3, 0, 0));
    c.playUntil("04escenaFinal", 120);
    ASSERT_EQ(c.scenes.back(), "04escenaFinal") << c.seen();
    c.playUntil("01menu", 10);
    ASSERT_EQ(c.scenes.back(), "01menu") << "the final scene's button: " << c.seen();
    c.playUntil("nivel1", 10);
    EXPECT_EQ(c.scenes.back(), "nivel1") << "a new game from the menu: " << c.seen();
    EXPECT_TRUE(c.err.str().empty()) << c.err.str();
}

}  // namespace
}  // namespace mx::test
