// Fuzz target: an input script. It is parsed, and one that parses plays a few frames of the
// bundled walkthrough scene, its dumps formatted in memory (never written to a file).
#include <sstream>

#include "core/scene/DataError.h"
#include "core/scene/InputScript.h"
#include "core/scene/Runner.h"
#include "core/scene/StateDump.h"
#include "tests/fuzz/FuzzSupport.h"

namespace mx::fuzz {

int inputScript(const std::uint8_t* data, std::size_t size) {
    (void)freshScratch("script");
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::optional<InputScript> script;
    try {
        script = InputScript::parse(in, "fuzz.txt");
    } catch (const ScriptError&) {
        return 0;
    }
    std::ostringstream out, err;
    RunOptions o;
    o.root = bundledRoot();
    o.scene = "walkthrough";
    o.printLog = false;
    HeadlessRun run(o, out, err);
    if (run.prepare() != kExitOk) return 0;
    Engine& engine = run.engine();
    ScriptHost host{engine,
                    [&engine](const std::string&) { (void)formatStateDump(dumpState(engine)); },
                    nullptr, &err};
    try {
        for (int n = 0; n < kFuzzFrames && !engine.quitRequested(); ++n) {
            script->runDue(n, host);
            if (engine.quitRequested()) break;
            engine.frame(1.0f / kRunFramesPerSecond);
        }
        script->runDue(kFuzzFrames, host);
    } catch (const ScriptError&) {
    } catch (const LoadError&) {
    }
    return 0;
}

}  // namespace mx::fuzz

MX_FUZZ_ENTRY(inputScript)
