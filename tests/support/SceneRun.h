// A bundled scene started in-process as the headless runner starts it, its frames then played
// by the test, with its log, problems and trace kept.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/scene/InputScript.h"
#include "core/scene/Runner.h"
#include "game/Behaviours.h"

namespace mx::test {

/// A bundled scene run in-process, its frames played by the test.
class SceneRun : public ::testing::Test {
protected:
    /// Loads `scene` as the headless runner does, with no frame played yet; under the system
    /// `language` when one is given (else the headless run's English).
    void start(const std::string& scene, const std::string& language = "") {
        registerAll(ComponentRegistry::global());
        RunOptions o;
        o.root = MX_DATA_DIR;
        o.scene = scene;
        o.frames = 0;
        if (!language.empty()) o.language = language;
        o.recordTrace = true;
        o.printLog = false;
        run = std::make_unique<HeadlessRun>(o, out, err);
        ASSERT_EQ(run->prepare(), kExitOk) << err.str();
        ASSERT_EQ(run->run(), kExitOk) << err.str();
    }

    Engine& engine() { return run->engine(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine().frame(1.0f / 60);
    }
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

}  // namespace mx::test
