// Fuzz target: an input script. It is parsed, and one that parses plays a few frames of a
// bundled scene: the one its first line names ("# scene NAME", any scene of the bundled build
// list), else walkthrough. Its dumps are formatted and its screenshots drawn in memory (never
// written to a file), its `delta` sets the frames' length as in a run.
#include <sstream>

#include "core/scene/DataError.h"
#include "core/scene/InputScript.h"
#include "core/scene/Runner.h"
#include "core/scene/StateDump.h"
#include "platform/sdl/OffscreenScreen.h"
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
    static constexpr std::string_view kScene = "# scene ";
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (text.substr(0, kScene.size()) == kScene) {
        const std::string_view name = text.substr(kScene.size(), text.find('\n') - kScene.size());
        // Bundled scenes only: a name is never taken as a path.
        if (!name.empty() && name.find_first_of("/.") == std::string_view::npos) o.scene = name;
    }
    o.printLog = false;
    RunServices services;
    services.screen = [](Engine& e) { return std::make_unique<OffscreenScreen>(e, 320, 180); };
    HeadlessRun run(o, out, err, std::move(services));
    if (run.prepare() != kExitOk) return 0;
    Engine& engine = run.engine();
    float delta = 1.0f / kRunFramesPerSecond;
    ScriptHost host{engine,
                    [&engine](const std::string&) { (void)formatStateDump(dumpState(engine)); },
                    [&engine](const std::string&) { (void)engine.screen().capture(); }, &err,
                    [&delta](float seconds) { delta = seconds; }};
    try {
        for (int n = 0; n < kFuzzFrames && !engine.quitRequested(); ++n) {
            script->runDue(n, host);
            if (engine.quitRequested()) break;
            engine.frame(delta);
        }
        script->runDue(kFuzzFrames, host);
    } catch (const ScriptError&) {
    } catch (const LoadError&) {
    }
    return 0;
}

}  // namespace mx::fuzz

MX_FUZZ_ENTRY(inputScript)
