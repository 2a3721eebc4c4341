// A bundled scene played headless from its input script scenes/scripts/NAME.txt, the script's
// dumps (written to /tmp/ in the script) going to a temporary folder instead.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "core/scene/Runner.h"
#include "game/Behaviours.h"
#include "tests/settings/TempFolder.h"

namespace mx::test {

/// A dump written by a script, or null when it is not there.
inline Json readDump(const std::string& file) {
    std::ifstream in(file);
    return in ? Json::parse(in) : Json();
}

/// The log, the problems and the engine are kept for the test to read.
struct ScriptedRun {
    TempFolder tmp;
    std::ostringstream out, err;
    std::unique_ptr<HeadlessRun> run;

    /// Plays `scene` (empty: build index 0) for `seconds`; `before` runs once the run is
    /// prepared, before its first frame.
    void play(const char* scene, const char* name, double seconds,
              const std::function<void(Engine&)>& before = {}) {
        registerAll(ComponentRegistry::global());
        ASSERT_TRUE(tmp.valid());
        std::ifstream in(std::string(MX_DATA_DIR) + "/scenes/scripts/" + name + ".txt");
        std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string into = " " + tmp.path().string() + "/";
        for (std::size_t at = 0; (at = script.find(" /tmp/", at)) != std::string::npos;
             at += into.size())
            script.replace(at, 6, into);
        RunOptions o;
        o.root = MX_DATA_DIR;
        o.scene = scene;
        o.inputScript = tmp / (std::string(name) + ".txt");
        std::ofstream(o.inputScript) << script;
        o.seconds = seconds;
        o.recordTrace = true;
        run = std::make_unique<HeadlessRun>(o, out, err);
        ASSERT_EQ(run->prepare(), kExitOk) << err.str();
        if (before) before(run->engine());
        ASSERT_EQ(run->run(), kExitOk) << err.str();
        EXPECT_EQ(err.str(), "") << "a clean scene reports nothing";
    }
};

}  // namespace mx::test
