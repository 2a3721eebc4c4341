// The world's bundled test scenes played headless from their input scripts: what each shows in
// the log, the trace and the final state.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/media/Animator.h"
#include "core/media/PostProcessing.h"
#include "core/physics/BoxCollider.h"
#include "core/scene/InputScript.h"
#include "core/scene/Runner.h"
#include "core/ui/Widgets.h"
#include "game/Behaviours.h"

namespace mx {
namespace {

// Each test builds a SceneRun, whose constructor prepares one scene, plays it for the given number
// of seconds and checks that both steps succeed with an empty error stream. The run is over before
// the test body goes on, so tests read the end state through at() and the course of events through
// the recorded trace. The expected times and counts depend on the scene and its input script, so
// these change together with the test. The streams are declared before run and are therefore
// destroyed after it.
struct SceneRun {
    std::ostringstream out, err;
    std::unique_ptr<HeadlessRun> run;

    SceneRun(const std::string& scene, double seconds, bool script = true) {
        registerAll(ComponentRegistry::global());
        RunOptions o;
        o.root = MX_DATA_DIR;
        o.scene = scene;
        // The script is found by the scene's name: "world_portals" reads
        // /scenes/scripts/world_portals.txt under the data directory.
        if (script) o.inputScript = std::string(MX_DATA_DIR) + "/scenes/scripts/" + scene + ".txt";
        o.seconds = seconds;
        // events() and the scene load checks read the trace after the run, so it has to be
        // recorded.
        o.recordTrace = true;
        run = std::make_unique<HeadlessRun>(o, out, err);
        // EXPECT is used because a constructor cannot hold GoogleTest's ASSERT macros, which
        // return from the function.
        EXPECT_EQ(run->prepare(), kExitOk) << err.str();
        EXPECT_EQ(run->run(), kExitOk) << err.str();
        EXPECT_EQ(err.str(), "") << "a clean scene reports nothing";
    }
    Engine& engine() { return run->engine(); }
    SceneObject& at(const std::string& path) {
        SceneObject* o = findObjectByPath(engine(), path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // Filters the trace by kind, then by one string field, keeping trace order. An event without
    // the key reads as "", so it matches only when the wanted value is empty too.
    [[nodiscard]] std::vector<TraceEvent> events(const char* kind, const char* key,
                                                 const std::string& value) {
        std::vector<TraceEvent> found;
        for (auto& ev : engine().trace().ofKind(kind))
            if (ev.data.value(key, "") == value) found.push_back(ev);
        return found;
    }
};

TEST(WorldScenes, PortalsTeleportTheWalkingPlayerAndCycleTheDoors) {
    SceneRun r("world_portals", 6);
    // The random teleporter: all eight doors open twice, then cycle with their animators on.
    std::vector<std::string> bar8;
    // Folds name and flag into one string, so "abierto" with enabled false becomes "abierto-" and
    // a single comparison checks order, names and flags.
    for (const auto& ev : r.events("trigger", "object", "Bares/Bar8"))
        bar8.push_back(ev.data["trigger"].get<std::string>() + (ev.data["enabled"] ? "+" : "-"));
    EXPECT_EQ(bar8, (std::vector<std::string>{"abierto-", "abierto-", "abierto+", "cerrado+",
                                              "cerradoDelTodo+", "cerradoDelTodo+"}));
    // The pair: sent from A into B once, back from B into A later; each arrival is stopped by
    // the lock.
    const auto a = r.events("trigger", "object", "PortalA");
    const auto b = r.events("trigger", "object", "PortalB");
    ASSERT_GE(a.size(), 3u);
    ASSERT_GE(b.size(), 3u);
    // Three or more triggers but one sound on each portal: the arrivals stopped by the lock must
    // add no sound.
    EXPECT_EQ(r.events("sound", "object", "PortalA").size(), 1u);
    EXPECT_EQ(r.events("sound", "object", "PortalB").size(), 1u);
    EXPECT_EQ(r.events("sound", "object", "Teletransporte").size(), 1u);
    const Vec3 end = r.at("Jugador").transform().position();
    EXPECT_NEAR(end.y, -6, 1e-4);
    EXPECT_LT(end.x, 1);
    // After the cycle the doors stand still with their colliders back.
    for (int i = 1; i <= 8; ++i) {
        SceneObject& door = r.at("Bares/Bar" + std::to_string(i));
        EXPECT_FALSE(door.get<Animator>()->enabled());
        EXPECT_TRUE(door.get<BoxCollider>()->enabled());
    }
}

TEST(WorldScenes, LevelsShowTheirBandAndEveryButtonSwitchesScene) {
    {
        // Without a script nothing is pressed, and 0.1 s is enough to see which level object the
        // scene shows by itself.
        SceneRun shown("world_levels", 0.1, false);
        for (int i = 1; i <= 10; ++i)
            EXPECT_EQ(shown.at("Canvas/Niveles/nivel" + std::to_string(i)).active(), i == 5) << i;
    }
    // The timed switch needs 12 s, so the last return to world_levels has to come within about the
    // first 6 of these 18 s.
    SceneRun r("world_levels", 18);
    std::vector<std::string> loads;
    std::vector<double> times;
    for (const auto& ev : r.engine().trace().ofKind("sceneLoaded")) {
        loads.push_back(ev.data["name"].get<std::string>() + "@" +
                        std::to_string(ev.data["index"].get<int>()));
        times.push_back(ev.time);
    }
    // The first entry is the run's own scene; the other ten are switches, with world_levels loaded
    // again before each next button is tried.
    EXPECT_EQ(loads, (std::vector<std::string>{"world_levels@13", "04escenaFinal@9", "01menu@2",
                                               "world_levels@13", "01menu@2", "world_levels@13",
                                               "01menu@2", "world_levels@13", "06testEscenaB@12",
                                               "world_levels@13", "nombre@1"}));
    // Stops the test here on a wrong count, since times[9] and times[10] are read next.
    ASSERT_EQ(times.size(), 11u);
    // The timed switch: 12 s after the first frame of the last load.
    EXPECT_NEAR(times[10] - times[9], 12.0, 0.02);
}

TEST(WorldScenes, PositionsShowTheirBandsAndTheNinthBlinks) {
    SceneRun r("world_positions", 2);
    EXPECT_TRUE(r.at("Posiciones/posicion5").active());
    EXPECT_TRUE(r.at("MisPosiciones/posicion10").active());
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(r.at("Posiciones/posicion" + std::to_string(i)).active(), i == 5);
        EXPECT_EQ(r.at("MisPosiciones/posicion" + std::to_string(i)).active(), i == 10);
        // The ninth is left out because it blinks, so its state at the end depends on where the
        // blink stands.
        if (i != 9) {
            EXPECT_FALSE(r.at("MiGestorPosiciones/posicion" + std::to_string(i)).active());
        }
    }
    // Band 2: a blink sequence every frame, each with its sound.
    const auto started = r.events("sequenceStarted", "name", "MiPosicion9");
    // One start per frame: 120 starts in 2 s means 60 frames per second, so another frame rate or
    // run length changes this number.
    EXPECT_EQ(started.size(), 120u);
    EXPECT_GE(r.events("sound", "clip", "mundoPosicion").size(), started.size());
}

TEST(WorldScenes, TutorialStoresReadsBackAndRestoresTheHint) {
    SceneRun r("world_tutorial", 10);
    const Settings& s = r.engine().settings();
    EXPECT_EQ(s.getInt("inta"), 42);
    // 3.5 has an exact float representation, so plain equality holds after storing and reading
    // back.
    EXPECT_EQ(s.getFloat("floatb"), 3.5f);
    EXPECT_EQ(s.getString("stringc"), "Hola Brisko");
    const auto restore = r.events("sequenceStarted", "name", "RestaurarTexto");
    ASSERT_EQ(restore.size(), 1u);
    EXPECT_NEAR(restore[0].time, 3.2, 0.05);
    // The run ends in another scene, so the settings above were read after a scene switch.
    EXPECT_EQ(r.engine().sceneName(), "06testEscenaB");
}

TEST(WorldScenes, EffectsSwitchOnForFiveSecondsAndTheBackgroundFollowsThePlayer) {
    // The effects start at about 0.5 s and last 5 s, so at 7 s they are over and the values below
    // are those after the effects.
    SceneRun r("world_effects", 7);
    // The effects button's caption in the system's language, then the button's press.
    EXPECT_EQ(r.out.str(), "Este sistema esta en otro idioma\nentra en la funcion\n");
    SceneObject& volume = r.at("PostProcesado");
    EXPECT_EQ(volume.get<ChromaticAberration>()->intensity, 0);
    EXPECT_EQ(volume.get<LensDistortion>()->intensity, 0);
    EXPECT_FLOAT_EQ(volume.get<Vignette>()->intensity, 0.4f);
    const auto on = r.events("sequenceStarted", "name", "CambiarValores");
    ASSERT_EQ(on.size(), 1u);
    EXPECT_NEAR(on[0].time, 0.5, 0.02);
    // A second of walking right at 0.1 texture units per second.
    const glm::vec4 uv = r.at("Fondo").get<RawImage>()->textureWindow;
    // 1 s times 0.1 gives 0.1; the tolerance of 0.005 allows 0.05 s more or less of walking.
    EXPECT_NEAR(uv.x, 0.1, 0.005);
    EXPECT_EQ(uv.y, 0);
}

}  // namespace
}  // namespace mx
