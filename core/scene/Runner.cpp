// The headless run loop and the behaviour listing.
#include "core/scene/Runner.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "core/protocols/Brisko.h"
#include "core/scene/DataError.h"
#include "core/scene/GameData.h"
#include "core/scene/StateDump.h"
#include "core/services/DataFolder.h"

namespace mx {

namespace fs = std::filesystem;

namespace {

bool looksLikeFile(const std::string& scene) {
    return scene.find('/') != std::string::npos || fs::path(scene).extension() == ".json";
}

std::string canonical(const std::string& path) {
    std::error_code ec;
    auto c = fs::weakly_canonical(path, ec);
    return ec ? path : c.string();
}

bool isFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// Whether two paths name one file (existing or not).
bool sameFile(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    return canonical(a) == canonical(b);
}

}  // namespace

HeadlessRun::HeadlessRun(RunOptions options, std::ostream& out, std::ostream& err,
                         RunServices services)
    : options_(std::move(options)), services_(std::move(services)), out_(out), err_(err) {}

HeadlessRun::~HeadlessRun() {
    // The objects' removal at shutdown is not part of the run: neither logged nor traced.
    logOpen_ = false;
    trace_.reset();
    engine_.reset();
}

std::int64_t HeadlessRun::frameBudget() const {
    if (options_.frames) return *options_.frames;
    const double seconds = options_.seconds.value_or(5.0);
    return static_cast<std::int64_t>(std::ceil(seconds * kRunFramesPerSecond - 1e-6));
}

int HeadlessRun::prepare() {
    if (options_.frames && (*options_.frames < 0 || *options_.frames > kMaxRunFrames)) {
        err_ << "morbelix: --frames must be from 0 to " << kMaxRunFrames << ", got "
             << *options_.frames << "\n";
        return kExitBadArguments;
    }
    if (options_.seconds && !(*options_.seconds >= 0 && *options_.seconds <= kMaxRunSeconds)) {
        err_ << "morbelix: --seconds must be from 0 to "
             << static_cast<std::int64_t>(kMaxRunSeconds) << ", got " << *options_.seconds << "\n";
        return kExitBadArguments;
    }
    // Outputs never write over the inputs of the run, nor over each other.
    const std::string sceneFile = isFile(options_.scene) ? options_.scene : "";
    const struct {
        const std::string& output;
        const char* option;
    } outputs[] = {{options_.traceFile, "--trace"}, {options_.dumpFile, "--dump"}};
    for (const auto& out : outputs) {
        const char* clash = sameFile(out.output, options_.inputScript) ? "the input script"
                            : sameFile(out.output, sceneFile)          ? "the scene file"
                                                                       : nullptr;
        if (clash) {
            err_ << "morbelix: " << out.option << " " << quoteText(out.output)
                 << " would write over " << clash << "\n";
            return kExitBadArguments;
        }
    }
    if (sameFile(options_.traceFile, options_.dumpFile)) {
        err_ << "morbelix: --trace and --dump name the same file " << quoteText(options_.dumpFile)
             << "\n";
        return kExitBadArguments;
    }
    RuntimePlatform runtime;
    if (!parseRuntimePlatform(options_.platform, runtime)) {
        err_ << "morbelix: unknown running platform \"" << options_.platform
             << "\" (android, ios, linux, windows, macos, web)\n";
        return kExitBadArguments;
    }
    if (!options_.inputScript.empty()) {
        try {
            script_ = InputScript::readFile(options_.inputScript);
        } catch (const ScriptError& e) {
            err_ << e.what() << "\n";
            return kExitBadArguments;
        }
    }

    engine_ = std::make_unique<Engine>();
    Engine& engine = *engine_;
    engine.random().setSeed(options_.seed);
    const std::string folder = dataFolder(options_.dataDir);
    if (services_.platform) {
        engine.setPlatform(services_.platform(folder));
    } else {
        auto platform = std::make_unique<ScriptedPlatform>();
        platform->languageValue = options_.language;
        platform->runtimeValue = runtime;
        platform->dataPath = folder;
        engine.setPlatform(std::move(platform));
    }
    if (services_.settings) engine.setSettings(services_.settings(folder, err_));
    if (services_.network) engine.setNetwork(services_.network());
    engine.network().probeUrl = options_.probeUrl;
    if (services_.imageEncoder) engine.setImageEncoder(services_.imageEncoder());
    if (services_.ads) engine.setAds(services_.ads());
    if (options_.printLog)
        engine.trace().addListener([this](const TraceEvent& e) {
            if (logOpen_ && e.kind == "log") out_ << e.data.value("text", "") << "\n";
        });
    engine.trace().setRecording(options_.recordTrace);
    if (!options_.traceFile.empty()) {
        try {
            trace_ = std::make_unique<TraceWriter>(options_.traceFile);
        } catch (const std::exception& e) {
            err_ << "morbelix: " << e.what() << "\n";
            return kExitBadArguments;
        }
        trace_->attach(engine.trace());
    }

    int startIndex = -1;
    try {
        auto data = std::make_shared<GameData>(readGameData(options_.root));
        std::vector<SceneDoc> extra;
        if (options_.scene.empty()) {
            if (data->scenes.empty()) {
                err_ << "morbelix: the build list has no scenes\n";
                return kExitBadData;
            }
            startIndex = 0;
        } else if (const BuildEntry* entry = data->buildList.find(options_.scene)) {
            startIndex = entry->index;
        } else if (looksLikeFile(options_.scene) || isFile(options_.scene)) {
            // A scene file that is not there or cannot be read is a bad argument, like a
            // script that cannot be read; what it holds is data.
            std::error_code ec;
            if (!fs::is_regular_file(options_.scene, ec)) {
                err_ << "morbelix: no scene file " << quoteText(options_.scene)
                     << (ec && ec != std::errc::no_such_file_or_directory
                             ? " (" + ec.message() + ")"
                             : "")
                     << "\n";
                return kExitBadArguments;
            }
            if (!std::ifstream(options_.scene)) {
                err_ << "morbelix: cannot read the scene file " << quoteText(options_.scene)
                     << "\n";
                return kExitBadArguments;
            }
            for (const auto& entry : data->buildList.scenes)
                if (canonical(entry.file) == canonical(options_.scene)) startIndex = entry.index;
            if (startIndex < 0) {
                // A file of its own runs after the build list's scenes. A name it gives itself
                // must be free; one it takes from its file name (a copy of a bundled scene, say)
                // may repeat a build list name, which then still loads the build list's scene.
                SceneDoc doc = readSceneFile(options_.scene, data->buildList.layers);
                if (doc.namedInFile && data->buildList.find(doc.name))
                    throwDataError({options_.scene, {}, "name"},
                                   "the build list already has a different scene named " +
                                       quoteText(doc.name));
                startIndex = static_cast<int>(data->scenes.size());
                extra.push_back(std::move(doc));
            }
        } else {
            err_ << "morbelix: no scene named " << quoteText(options_.scene)
                 << " in the build list " << data->buildList.file << ", and no such file\n";
            return kExitBadArguments;
        }
        // The start scene may give the player record's value at launch.
        const SceneDoc& startDoc = startIndex < static_cast<int>(data->scenes.size())
                                       ? data->scenes[static_cast<std::size_t>(startIndex)]
                                       : extra.front();
        if (startDoc.playerRecord)
            engine.dataAssets().get<Brisko>()->puntuacionJugador = *startDoc.playerRecord;
        data_ = data;
        installGameData(engine, data_, std::move(extra));
        if (services_.screen) engine.setScreen(services_.screen(engine));
        engine.loadSceneNow(startIndex);
    } catch (const LoadError& e) {
        err_ << e.what() << "\n";
        return kExitBadData;
    } catch (const fs::filesystem_error& e) {
        // The loader asks with error codes; anything the file system still throws is reported.
        err_ << "morbelix: " << e.what() << "\n";
        return kExitBadData;
    }
    return kExitOk;
}

int HeadlessRun::run() {
    Engine& engine = *engine_;
    ScriptHost host{
        engine,
        [this, &engine](const std::string& file) {
            if (sameFile(file, options_.inputScript) || sameFile(file, options_.traceFile))
                throw ScriptOutputError(quoteText(file) +
                                        " would write over the input script or the trace");
            if (std::string why = writeStateDump(engine, file); !why.empty())
                throw ScriptOutputError(why);
        },
        nullptr, &err_, [this](float seconds) { frameDelta_ = seconds; }};
    if (!dynamic_cast<HeadlessScreen*>(&engine.screen()))
        host.screenshot = [this](const std::string& file) {
            if (!screenshot(file)) throw ScriptOutputError("cannot write " + quoteText(file));
        };
    auto traceFailed = [this] { return trace_ && !trace_->problem().empty(); };
    const std::int64_t budget = frameBudget();
    try {
        for (std::int64_t n = 0; n < budget && !engine.quitRequested() && !traceFailed(); ++n) {
            if (script_) script_->runDue(n, host);
            if (engine.quitRequested()) break;
            if (services_.beforeFrame) services_.beforeFrame(engine, n);
            engine.frame(frameDelta_);
        }
        // Commands timed at the very end (a last dump) still run.
        if (script_ && !engine.quitRequested() && !traceFailed()) script_->runDue(budget, host);
    } catch (const ScriptOutputError& e) {
        err_ << e.what() << "\n";
        return kExitOutputFailed;
    } catch (const ScriptError& e) {
        err_ << e.what() << "\n";
        return kExitScriptFailed;
    } catch (const LoadError& e) {
        err_ << e.what() << "\n";
        return kExitBadData;
    }
    return finish();
}

int HeadlessRun::finish() {
    Engine& engine = *engine_;
    // The run's end closes the game: stored settings are saved as at a quit (which saves them
    // itself). Settings kept in memory have nowhere to go. A lost save fails the run like any
    // other output, once the outputs that can still be written are.
    int code = kExitOk;
    const bool saved = engine.quitRequested() ? !engine.quitSaveFailed()
                                              : !services_.settings || engine.settings().save();
    if (!saved) {
        err_ << "morbelix: the stored settings could not be saved\n";
        code = kExitOutputFailed;
    }
    if (script_ && script_->pending() > 0)
        err_ << "morbelix: " << script_->pending() << " command(s) of " << options_.inputScript
             << " are timed after the end of the run and did not run\n";
    if (trace_ && !trace_->close()) {
        err_ << "morbelix: " << trace_->problem() << "\n";
        return kExitOutputFailed;
    }
    if (!options_.dumpFile.empty()) {
        if (std::string why = writeStateDump(engine, options_.dumpFile); !why.empty()) {
            err_ << "morbelix: dump: " << why << "\n";
            return kExitOutputFailed;
        }
    }
    if (!options_.screenshotFile.empty() && !screenshot(options_.screenshotFile))
        return kExitOutputFailed;
    out_.flush();
    return code;
}

bool HeadlessRun::screenshot(const std::string& file) {
    if (dynamic_cast<HeadlessScreen*>(&engine_->screen())) {
        err_ << "morbelix: nothing is drawn in this run; \"" << file << "\" not written\n";
        return false;
    }
    std::string error;
    if (!saveScreenshot(engine_->screen(), engine_->imageEncoder(), file, error)) {
        err_ << "morbelix: screenshot \"" << file << "\": " << error << "\n";
        return false;
    }
    return true;
}

int runHeadless(const RunOptions& options, std::ostream& out, std::ostream& err,
                RunServices services) {
    HeadlessRun r(options, out, err, std::move(services));
    if (const int code = r.prepare(); code != kExitOk) return code;
    return r.run();
}

void listBehaviours(const ComponentRegistry& registry, std::ostream& out, bool json) {
    if (json) {
        using OJson = nlohmann::ordered_json;
        OJson all = OJson::array();
        for (const auto& info : registry.all()) {
            OJson b;
            b["name"] = info->name;
            b["kind"] = info->isBehaviour ? "behaviour" : "component";
            b["fields"] = OJson::array();
            for (const auto& f : info->fields) {
                OJson field;
                field["name"] = f.name;
                field["type"] = f.type;
                field["default"] = f.defaultValue;
                b["fields"].push_back(std::move(field));
            }
            b["operations"] = OJson::array();
            for (const auto& o : info->ops) {
                OJson op;
                op["name"] = o.name;
                op["arg"] = argTypeName(o.arg);
                b["operations"].push_back(std::move(op));
            }
            b["sequences"] = OJson::array();
            for (const auto& s : info->sequences) b["sequences"].push_back(s.name);
            b["timers"] = OJson::array();
            for (const auto& t : info->timers) b["timers"].push_back(t.name);
            all.push_back(std::move(b));
        }
        out << all.dump(2) << "\n";
        return;
    }
    for (const auto& info : registry.all()) {
        out << info->name << (info->isBehaviour ? " (behaviour)" : " (engine component)") << "\n";
        for (const auto& f : info->fields)
            out << "  field " << f.name << ": " << f.type << " = " << f.defaultValue.dump() << "\n";
        for (const auto& o : info->ops)
            out << "  operation " << o.name << "("
                << (o.arg == ArgType::None ? "" : argTypeName(o.arg)) << ")\n";
        for (const auto& s : info->sequences) out << "  sequence " << s.name << "\n";
        for (const auto& t : info->timers) out << "  timer " << t.name << "\n";
    }
}

}  // namespace mx
