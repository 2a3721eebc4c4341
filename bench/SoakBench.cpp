// The soak run: the autopilot plays the whole chain of scenes headless from build index 0 (the
// title, the name entry, the menu, the levels, game over or the final scene, and round again)
// for an hour of game time. Each game minute it prints the scene objects, running sequences,
// named timers, contact pairs and the resident memory; at the first frame of each pass (each
// time the first level starts) it takes the same counts, which must not grow from one pass to
// the next (from the second pass on, once the chain has kept what it keeps for good): what a
// pass left behind would pile up over a long session. MX_SOAK_MINUTES
// shortens or lengthens the run (default 60).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/object/Registry.h"
#include "core/physics/Physics.h"
#include "core/scene/Runner.h"
#include "core/time/SequenceRunner.h"
#include "game/Behaviours.h"
#include "platform/autopilot/Autopilot.h"
#include "platform/sdl/InputSink.h"

namespace {

constexpr const char* kFirstLevel = "nivel1";
constexpr const char* kFinalScene = "04escenaFinal";

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

struct Counts {
    std::size_t objects = 0, sequences = 0, timers = 0, contacts = 0;
    double rss = 0;
    static Counts of(mx::Engine& e) {
        return {e.objects().size(), e.sequences().runningCount(), e.sequences().timerCount(),
                e.physics().contactPairs(), residentMegabytes()};
    }
    void print(const char* what, long n, const std::string& scene) const {
        std::printf(
            "%-7s %4ld  %-14s objects %5zu  sequences %4zu  timers %3zu  contacts %4zu  "
            "rss %7.1f MB\n",
            what, n, scene.c_str(), objects, sequences, timers, contacts, rss);
    }
};

void BM_SoakChain(benchmark::State& state) {
    double minutes = static_cast<double>(state.range(0));
    if (const char* m = std::getenv("MX_SOAK_MINUTES")) minutes = std::atof(m);
    mx::registerAll(mx::ComponentRegistry::global());
    for (auto _ : state) {
        mx::RunOptions o;
        o.root = MX_DATA_DIR;
        o.frames = 0;
        o.printLog = false;
        std::ostringstream out, err;
        mx::HeadlessRun run(o, out, err);
        if (run.prepare() != mx::kExitOk || run.run() != mx::kExitOk) {
            state.SkipWithError(err.str().c_str());
            return;
        }
        mx::Engine& engine = run.engine();
        mx::EngineInput input(engine);
        mx::Autopilot pilot;
        std::vector<Counts> passes;
        std::string scene;
        long minute = 0, finals = 0;
        const double start = engine.clock().time;
        while (engine.clock().time - start < minutes * 60 && !engine.quitRequested()) {
            pilot.drive(engine, input);
            engine.frame(1.0f / mx::kRunFramesPerSecond);
            if (engine.sceneName() != scene) {
                scene = engine.sceneName();
                if (scene == kFirstLevel) {
                    passes.push_back(Counts::of(engine));
                    passes.back().print("pass", static_cast<long>(passes.size()), scene);
                }
                finals += scene == kFinalScene;
            }
            if (engine.clock().time - start >= 60.0 * static_cast<double>(minute + 1))
                Counts::of(engine).print("minute", ++minute, scene);
        }
        state.counters["passes"] = static_cast<double>(passes.size());
        state.counters["finalScenes"] = static_cast<double>(finals);
        state.counters["rssMB"] = residentMegabytes();
        // The same point of every pass holds the same: nothing is left over from the last. The
        // first pass is left out: what the chain keeps for good (the final scene's points
        // holder) is there from the second on.
        for (std::size_t i = 2; i < passes.size(); ++i) {
            const Counts& a = passes[i - 1];
            const Counts& b = passes[i];
            if (b.objects > a.objects || b.sequences > a.sequences || b.timers > a.timers ||
                b.contacts > a.contacts) {
                state.SkipWithError(("pass " + std::to_string(i + 1) +
                                     " starts with more than pass " + std::to_string(i))
                                        .c_str());
                return;
            }
        }
        if (!err.str().empty()) std::fprintf(stderr, "%s", err.str().c_str());
    }
}
BENCHMARK(BM_SoakChain)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
