// A bundled scene run in-process the way the headless runner runs it, its frames played by the
// test: the fixture of the level tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/Engine.h"
#include "core/object/Registry.h"
#include "core/physics/Body.h"
#include "core/scene/InputScript.h"
#include "core/scene/Runner.h"
#include "game/Behaviours.h"
#include "player/jugadorEstado.h"

namespace mx {

/// A bundled scene run in-process, its frames played by the test.
class SceneRun : public ::testing::Test {
protected:
    /// Loads `scene` as the headless runner does, with no frame played yet.
    void start(const std::string& scene) {
        registerAll(ComponentRegistry::global());
        RunOptions o;
        o.root = MX_DATA_DIR;
        o.scene = scene;
        o.frames = 0;
        o.recordTrace = true;
        o.printLog = false;
        run = std::make_unique<HeadlessRun>(o, out, err);
        ASSERT_EQ(run->prepare(), kExitOk) << err.str();
        ASSERT_EQ(run->run(), kExitOk) << err.str();
    }

    Engine& engine() { return run->engine(); }
    void play(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i)
            engine().frame(1.0f / 60);
    }
    SceneObject& at(const std::string& path) {
        SceneObject* o = findObjectByPath(engine(), path);
        if (!o) throw std::runtime_error("no object " + path);  // the test fails, naming it
        return *o;
    }
    bool shown(const std::string& path) { return at(path).activeInTree(); }

    // In a level: its player "Jugador".
    jugadorEstado& state() { return *at("Jugador").get<jugadorEstado>(); }
    /// The player, at rest at a point of the level.
    void putPlayer(float x, float y) {
        at("Jugador").transform().setPosition({x, y, 0});
        at("Jugador").get<Body>()->setVelocity({0, 0});
    }
    void setPoints(int p) {
        state().puntos = p;
        state().DatosJugador->puntuacionJugador = p;
    }
    [[nodiscard]] int points() { return state().DatosJugador->puntuacionJugador; }
    /// Leaves the level to the encounters at hand: the roaming viruses and their spawners go.
    void clearRoamingEnemies() {
        for (const char* w : {"Oleadas", "Hornada1", "Hornada2"}) engine().removeNow(at(w));
        for (const char* tag : {"enemigo", "enemigoDos"})
            for (SceneObject* o : engine().findAllTagged(tag))
                if (o->name().rfind("virus", 0) == 0 || o->name().rfind("mutado", 0) == 0)
                    engine().removeNow(*o);
    }
    [[nodiscard]] std::size_t count(const char* kind, const char* key, const std::string& value,
                                    const char* object = nullptr) {
        std::size_t n = 0;
        for (const auto& ev : engine().trace().ofKind(kind))
            if (ev.data.value(key, "") == value &&
                (!object || ev.data.value("object", "") == object))
                ++n;
        return n;
    }

    std::ostringstream out, err;
    std::unique_ptr<HeadlessRun> run;
};

}  // namespace mx
