// The headless run loop and the behaviour listing.
#include "core/scene/Runner.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>

#include "core/media/AudioSource.h"
#include "core/media/Camera.h"
#include "core/object/Transform.h"
#include "core/protocols/Brisko.h"
#include "core/scene/AssetFiles.h"
#include "core/scene/DataError.h"
#include "core/scene/GameData.h"
#include "core/scene/RunFiles.h"
#include "core/scene/SceneLoader.h"
#include "core/scene/StateDump.h"
#include "core/services/DataFolder.h"

namespace mx {

namespace fs = std::filesystem;

namespace {

// A slash or a .json ending marks the name as a path, so a missing one is reported as "no scene
// file" instead of "no scene named". A bare word such as "Menu" passes only when a regular file of
// that name exists, which prepare() asks separately through isFile().
bool looksLikeFile(const std::string& scene) {
    return scene.find('/') != std::string::npos || fs::path(scene).extension() == ".json";
}

// Two spellings of one path compare equal after this, also when the last parts do not exist yet.
// Where the file system cannot resolve the path it comes back as given, so a comparison then rests
// on the spelling.
std::string canonical(const std::string& path) {
    std::error_code ec;
    auto c = fs::weakly_canonical(path, ec);
    return ec ? path : c.string();
}

// False for a folder and for any path that cannot be looked up; the error itself is dropped.
bool isFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace

// Nothing is opened or checked here, since a constructor cannot return an exit code: prepare()
// does that work. The streams are not copied, so they must outlive this object.
HeadlessRun::HeadlessRun(RunOptions options, std::ostream& out, std::ostream& err,
                         RunServices services)
    : options_(std::move(options)), services_(std::move(services)), out_(out), err_(err) {}

HeadlessRun::~HeadlessRun() {
    // The objects' removal at shutdown is not part of the run: neither logged nor traced.
    logOpen_ = false;
    trace_.reset();
    // The log listener added in prepare() holds this object's address, so the engine is destroyed
    // here, while the members the listener reads are still alive.
    engine_.reset();
}

std::int64_t HeadlessRun::frameBudget() const {
    if (options_.frames) return *options_.frames;
    const double seconds = options_.seconds.value_or(5.0);
    return static_cast<std::int64_t>(std::ceil(seconds * kRunFramesPerSecond - 1e-6));
}

// Returns kExitOk or the exit code after printing the reason. It must run after the script is
// read, so that the script's own dump and screenshot targets are included, and before the first
// output is opened.
int HeadlessRun::checkFiles() {
    // Outputs never write over the inputs of the run, the stored settings, the game's data, nor
    // over each other; and each one can be written in place.
    RunFiles files;
    files.input(options_.inputScript, "the input script");
    // The scene option may also be a build list name, which is no path. The bundled scene files
    // are covered by the scenes folder below.
    if (isFile(options_.scene)) files.input(options_.scene, "the scene file");
    const fs::path settings = fs::path(dataFolder(options_.dataDir)) / kSettingsFileName;
    files.input(settings.string(), "the stored settings");
    files.input(settings.string() + "-journal", "the stored settings' journal");
    files.inputFolder((fs::path(options_.root) / "scenes").string(), "the game's data");
    files.inputFolder((fs::path(options_.root) / "assets").string(), "the game's data");
    files.output(options_.traceFile, "--trace", "the trace");
    files.output(options_.dumpFile, "--dump", "the dump");
    files.output(options_.screenshotFile, "--screenshot", "the screenshot");
    files.output(options_.recordFile, "--record", "the recording");
    files.output(options_.overviewFile, "--overview", "the overview");
    // The group lets several dumps of a script share one file, and likewise its screenshots. A
    // dump and a screenshot with the same target are in different groups and clash, as does a
    // script dump that names the --dump file, because that one has no group.
    if (script_)
        for (const ScriptCommand& c : script_->commands())
            if ((c.verb == "dump" || c.verb == "screenshot") && !c.args.empty())
                files.output(
                    c.args[0], c.file + ":" + std::to_string(c.line) + ": " + c.verb,
                    "the script's " + c.verb + " (" + c.file + ":" + std::to_string(c.line) + ")",
                    "script " + c.verb);
    // A clash is a mistake in the arguments, an unwritable target a failed output, hence the two
    // exit codes. With both problems present the clash is the one reported.
    if (std::string clash = files.clash(); !clash.empty()) {
        err_ << "morbelix: " << clash << "\n";
        return kExitBadArguments;
    }
    if (std::string why = files.unwritable(); !why.empty()) {
        err_ << "morbelix: " << why << "\n";
        return kExitOutputFailed;
    }
    return kExitOk;
}

// Takes the run from its options to a loaded start scene. The cheap checks of the options come
// first, then the outputs, then the engine and the data. Only after kExitOk may run() be called:
// on an early return engine_ is still null.
int HeadlessRun::prepare() {
    if (options_.frames && (*options_.frames < 0 || *options_.frames > kMaxRunFrames)) {
        err_ << "morbelix: --frames must be from 0 to " << kMaxRunFrames << ", got "
             << *options_.frames << "\n";
        return kExitBadArguments;
    }
    // Written as "not inside the range" so that NaN, which fails both comparisons, is refused too;
    // testing for "below or above" would let it through to frameBudget().
    if (options_.seconds && !(*options_.seconds >= 0 && *options_.seconds <= kMaxRunSeconds)) {
        err_ << "morbelix: --seconds must be from 0 to "
             << static_cast<std::int64_t>(kMaxRunSeconds) << ", got " << *options_.seconds << "\n";
        return kExitBadArguments;
    }
    RuntimePlatform runtime;
    // Checked for every run, though only the scripted platform below takes the parsed value.
    if (!parseRuntimePlatform(options_.platform, runtime)) {
        err_ << "morbelix: unknown running platform \"" << options_.platform
             << "\" (android, ios, linux, windows, macos, web)\n";
        return kExitBadArguments;
    }
    // The language is given by code or name ("es", "es_ES", "Spanish"); the game sees its name.
    if (std::string name; languageNamed(options_.language, name)) {
        options_.language = name;
    } else {
        err_ << "morbelix: unknown language " << quoteText(options_.language)
             << " (a code or name: " << knownLanguages() << ")\n";
        return kExitBadArguments;
    }
    if (!options_.inputScript.empty()) {
        try {
            script_ = InputScript::readFile(options_.inputScript);
        } catch (const ScriptError& e) {
            // The message already starts with the script's file and line, so it gets no program
            // prefix.
            err_ << e.what() << "\n";
            return kExitBadArguments;
        }
    }
    // Nothing has been opened for writing up to here; the recording is the first output, so this
    // check has to stay above it.
    if (const int code = checkFiles(); code != kExitOk) return code;
    if (!options_.recordFile.empty() && !record_.open(options_.recordFile)) {
        err_ << "morbelix: --record: " << record_.problem() << "\n";
        return kExitOutputFailed;
    }

    engine_ = std::make_unique<Engine>();
    Engine& engine = *engine_;
    // Seeded before any data or scene is loaded, so that whatever draws from this generator while
    // loading gets the same numbers for the same seed.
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
    // Set after the network service is installed, because the address belongs to the network
    // object in use and would stay behind on a replaced one.
    engine.network().probeUrl = options_.probeUrl;
    if (services_.imageEncoder) engine.setImageEncoder(services_.imageEncoder());
    if (services_.ads) engine.setAds(services_.ads());
    if (options_.printLog)
        engine.trace().addListener([this](const TraceEvent& e) {
            // The destructor clears logOpen_, which silences the removal of the objects. A log
            // event without a text prints an empty line.
            if (!logOpen_ || e.kind != "log") return;
            const std::string text = e.data.value("text", "");
            out_ << (options_.escapeLog ? escapeControls(text) : text) << "\n";
        });
    engine.trace().setRecording(options_.recordTrace);
    if (!options_.traceFile.empty()) {
        try {
            trace_ = std::make_unique<TraceWriter>(options_.traceFile);
        } catch (const std::exception& e) {
            err_ << "morbelix: " << e.what() << "\n";
            return kExitOutputFailed;
        }
        // Attached before the data is read and the scene loaded, so that events emitted during
        // loading reach the trace file as well.
        trace_->attach(engine.trace());
    }

    int startIndex = -1;
    try {
        auto data = std::make_shared<GameData>(readGameData(options_.root));
        std::vector<SceneDoc> extra;
        // The scene is looked up in this order: no name means the first of the build list, then a
        // build list entry, then a file. A build list name therefore wins over a file of the same
        // name in the working folder.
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
            // A folder in place of a file fails here without an error code, and a missing file
            // only says so. The system's reason is added just for other failures, such as a folder
            // that may not be searched.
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
            // A bundled scene given by its path runs under its own build list index instead of
            // being added a second time. Both sides are resolved first, so "./scenes/a.json" and
            // "scenes/a.json" match.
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
                // The extra scene takes the index just past the build list: with 4 bundled scenes,
                // numbered 0 to 3, it becomes 4. The choice of startDoc below and watchData() both
                // rely on this.
                startIndex = static_cast<int>(data->scenes.size());
                extra.push_back(std::move(doc));
                extraScene_ = options_.scene;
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
        // Done before the scene loads, so that its objects start with this value. startDoc may
        // refer into `extra`, so it must not be read once `extra` is moved away below.
        if (startDoc.playerRecord)
            engine.dataAssets().get<Brisko>()->puntuacionJugador = *startDoc.playerRecord;
        data_ = data;
        installGameData(engine, data_, std::move(extra));
        // These services receive the engine with its data installed but no scene loaded yet, so
        // the first scene already starts with the final screen and sound output.
        if (services_.screen) engine.setScreen(services_.screen(engine));
        if (services_.audio) engine.mixer().setOutput(services_.audio(engine));
        if (services_.beforeLoad) services_.beforeLoad(engine);
        // Loaded here and not in run(), so that an error in the start scene ends the run as bad
        // data before any frame.
        engine.loadSceneNow(startIndex);
    } catch (const LoadError& e) {
        err_ << e.what() << "\n";
        return kExitBadData;
    } catch (const fs::filesystem_error& e) {
        // The loader asks with error codes; anything the file system still throws is reported.
        err_ << "morbelix: " << e.what() << "\n";
        return kExitBadData;
    }
    return options_.watch ? startWatching() : kExitOk;
}

// ---------------------------------------------------------------- the designer's reload

int HeadlessRun::startWatching() {
    // Setting watch_ is what turns watchData() on; without --watch it stays null and each call
    // returns at once.
    if (!services_.fileWatch) {
        err_ << "morbelix: --watch needs the desktop's file notifications\n";
        return kExitBadArguments;
    }
    watch_ = services_.fileWatch();
    const std::string root = options_.root;
    std::vector<std::string> folders = {GameData::scenesFolder(root),
                                        GameData::templatesFolder(root),
                                        GameData::assetsFolder(root)};
    // Pictures and sounds may sit in folders of their own below assets/.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(GameData::assetsFolder(root), ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_directory(ec)) folders.push_back(it->path().string());
    // A scene file of its own, outside the bundled folders.
    if (!extraScene_.empty()) {
        // Made absolute first because a bare name has no parent: "x.json" alone would give an
        // empty folder, which the loop below would skip without a word.
        const fs::path folder = fs::absolute(extraScene_, ec).parent_path();
        folders.push_back(folder.string());
    }
    for (const auto& folder : folders) {
        std::string why;
        // A folder that does not exist is passed over, as a game need not have each of them. One
        // that exists but cannot be watched ends the start.
        if (fs::is_directory(folder, ec) && !watch_->watchFolder(folder, why)) {
            err_ << "morbelix: --watch: cannot watch " << quoteText(folder) << ": " << why << "\n";
            return kExitBadArguments;
        }
    }
    return kExitOk;
}

namespace {

// The character after the folder's name must be a slash, otherwise a longer sibling would count:
// "/g/assets2/a.png" begins with "/g/assets" but has '2' there. The folder itself is not under
// itself.
bool under(const std::string& file, const std::string& folder) {
    const std::string f = canonical(file), d = canonical(folder);
    return f.size() > d.size() && f.compare(0, d.size(), d) == 0 && f[d.size()] == '/';
}

// Keeps out the side files editors leave while saving, such as "a.json~", whose extension is
// ".json~". The comparison is exact, capitals included.
bool dataFile(const std::string& file) {
    const std::string ext = fs::path(file).extension().string();
    return ext == ".json" || ext == ".svg" || ext == ".png";
}

}  // namespace

// Called by run() before each frame. Changes are gathered in changed_ and reloaded together once
// things have been quiet for kWatchQuietSeconds, so a file saved in several steps, or several
// files saved at once, cause one reload.
void HeadlessRun::watchData() {
    if (!watch_) return;
    Engine& engine = *engine_;
    const double now = engine.clock().realTime;
    const std::vector<std::string> changes = watch_->takeChanges();
    if (!changes.empty()) {
        const std::string scenes = GameData::scenesFolder(options_.root);
        // The running scene's own file; another scene's file is not this scene's data.
        const int index = engine.sceneIndex();
        const std::string& running =
            index >= 0 && index < static_cast<int>(data_->buildList.scenes.size())
                ? data_->buildList.scenes[static_cast<std::size_t>(index)].file
                : extraScene_;
        for (const std::string& file : changes) {
            if (!dataFile(file)) continue;
            // Only files directly in the scenes folder can be skipped. build.json concerns every
            // scene and the running scene's file is in use, so those two count; templates and
            // assets lie in other folders and count as well.
            const bool otherScene = sameFile(fs::path(file).parent_path().string(), scenes) &&
                                    fs::path(file).filename() != "build.json" &&
                                    !sameFile(file, running);
            if (otherScene) continue;
            changed_.insert(file);
            // Each relevant change restarts the wait.
            lastChange_ = now;
        }
    }
    // Outside the block above on purpose: the quiet time usually ends in a frame that brings no
    // new change.
    if (!changed_.empty() && now - lastChange_ >= kWatchQuietSeconds) reloadData();
}

// Works in two stages: the new data is read and tried out completely apart from the running
// engine, and only when that succeeds is anything in the game replaced.
void HeadlessRun::reloadData() {
    Engine& engine = *engine_;
    const std::string assets = GameData::assetsFolder(options_.root);
    // One changed file outside the assets folder is enough to require the full scene reload.
    bool assetsOnly = true;
    nlohmann::json files = nlohmann::json::array();
    for (const auto& f : changed_) {
        assetsOnly = assetsOnly && under(f, assets);
        files.push_back(fs::path(f).filename().string());
    }
    // Cleared before the data is checked, so refused data is not tried again on each frame; the
    // next saved change starts a new attempt.
    changed_.clear();

    // Checked as at the start: every file read, every scene built once in a scratch engine.
    std::shared_ptr<GameData> data;
    std::vector<SceneDoc> extra;
    std::string problem;
    try {
        data = std::make_shared<GameData>(readGameData(options_.root));
        if (!extraScene_.empty())
            extra.push_back(readSceneFile(extraScene_, data->buildList.layers));
        Engine scratch;
        scratch.trace().setRecording(false);
        // `extra` is passed without a move, because the running engine still needs it below.
        installGameData(scratch, data, extra);
    } catch (const LoadError& e) {
        problem = e.what();
    } catch (const fs::filesystem_error& e) {
        problem = e.what();
    }
    if (!problem.empty()) {
        engine.setDataProblem(problem);
        engine.trace().emit("dataRefused", {{"files", files}, {"problem", problem}});
        engine.log("morbelix: the changed data was refused, the game goes on as it was: " +
                   problem);
        return;
    }
    // Accepted data withdraws the problem an earlier refusal left behind.
    engine.setDataProblem({});

    if (assetsOnly) {
        // Pictures and sounds change in place: whoever holds one sees its new look.
        installAssets(data->assets, engine.assets());
        engine.assets().markChanged();
        data_ = data;
        engine.trace().emit("dataReloaded", {{"files", files}, {"what", "assets"}});
        engine.log("morbelix: pictures and sounds reloaded");
    } else {
        // The scene again, from its new data, with the player and the camera where they were.
        // The player record and the clock (its time scale) belong to the run, not the scene.
        auto placeOf = [](SceneObject* o) -> std::optional<Vec3> {
            if (!o) return std::nullopt;
            return o->transform().position();
        };
        // Climbs from the main camera to the topmost object above it. Moving that one carries the
        // camera along and leaves its offset within the rig alone.
        auto rigOf = [&engine]() -> SceneObject* {
            Camera* c = Camera::main(engine);
            if (!c) return nullptr;
            Transform* t = &c->object().transform();
            while (t->parent()) t = t->parent();
            return &t->object();
        };
        // Positions are kept, not objects: the reload replaces the scene's objects, so the player
        // and the rig are looked up afresh afterwards. Either is left where the new scene puts it
        // if it was missing before or is missing now.
        const std::optional<Vec3> player = placeOf(engine.findTagged("Player"));
        const std::optional<Vec3> camera = placeOf(rigOf());
        const int index = engine.sceneIndex();
        for (SceneObject* t : engine.templates()) engine.removeNow(*t);
        installGameData(engine, data, std::move(extra));
        engine.assets().markChanged();
        data_ = data;
        engine.loadSceneNow(index);
        if (SceneObject* p = engine.findTagged("Player"); p && player)
            p->transform().setPosition(*player);
        if (SceneObject* r = rigOf(); r && camera) r->transform().setPosition(*camera);
        engine.trace().emit("dataReloaded", {{"files", files}, {"what", "scene"}});
        engine.log("morbelix: scene reloaded from its changed data");
    }
    // Reached after both kinds of reload, but not after a refusal, which returned above.
    if (services_.afterReload) services_.afterReload(engine);
}

// Needs a successful prepare(). The host built here is how script commands reach the dump, the
// screenshot and the frame length; a `delta` command runs before its frame and so already applies
// to it.
int HeadlessRun::run() {
    Engine& engine = *engine_;
    ScriptHost host{engine,
                    [&engine](const std::string& file) {
                        // The file was checked against the run's others before the run began.
                        if (std::string why = writeStateDump(engine, file); !why.empty())
                            throw ScriptOutputError(why);
                    },
                    nullptr, &err_, [this](float seconds) { frameDelta_ = seconds; }};
    // With nothing drawn, host.screenshot stays null.
    if (!dynamic_cast<HeadlessScreen*>(&engine.screen()))
        host.screenshot = [this](const std::string& file) {
            if (!screenshot(file)) throw ScriptOutputError("cannot write " + quoteText(file));
        };
    // A failed write stops the run: the trace or the recording would have a hole.
    auto traceFailed = [this] {
        return (trace_ && !trace_->problem().empty()) || !record_.problem().empty();
    };
    const std::int64_t budget = frameBudget();
    try {
        // n is the number of frames already run. Script commands come first in each turn, so a
        // command for frame 60 acts after 60 frames and before the next. With a budget of 300 the
        // loop's last call is runDue(299), which is why runDue(300) follows it.
        for (std::int64_t n = 0; n < budget && !engine.quitRequested() && !traceFailed(); ++n) {
            if (script_) script_->runDue(n, host);
            // A quit asked for by a command takes effect at once, without one more frame.
            if (engine.quitRequested()) break;
            watchData();
            if (services_.beforeFrame) services_.beforeFrame(engine, n);
            engine.frame(frameDelta_);
        }
        // Commands timed at the very end (a last dump) still run.
        if (script_ && !engine.quitRequested() && !traceFailed()) script_->runDue(budget, host);
    } catch (const ScriptOutputError& e) {
        // This handler must stand before the one for ScriptError, its base class, which would
        // otherwise catch it and return the wrong exit code. Returning from any of these handlers
        // skips finish().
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
    // After a quit the result of the quit's own save counts. Otherwise the settings are saved now,
    // unless no settings service was given, which counts as saved.
    const bool saved = engine.quitRequested() ? !engine.quitSaveFailed()
                                              : !services_.settings || engine.settings().save();
    if (!saved) {
        err_ << "morbelix: the stored settings could not be saved\n";
        code = kExitOutputFailed;
    }
    // After a full run these are commands beyond the budget. A quit or a failed write can also
    // leave commands waiting, since the loop then ends early.
    if (script_ && script_->pending() > 0)
        err_ << "morbelix: " << script_->pending() << " command(s) of " << options_.inputScript
             << " are timed after the end of the run and did not run\n";
    // A recording that failed may no longer be open, so its problem is asked for too; otherwise
    // the failure that stopped the loop would go unreported.
    if (record_.isOpen() || !record_.problem().empty()) {
        if (!record_.close()) {
            err_ << "morbelix: --record: " << record_.problem() << "\n";
            return kExitOutputFailed;
        }
    }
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
    // screenshot() has already printed the reason, so only the exit code is left to give.
    if (options_.writeScreenshot && !options_.screenshotFile.empty() &&
        !screenshot(options_.screenshotFile))
        return kExitOutputFailed;
    out_.flush();
    return code;
}

// Serves both script commands and --screenshot; on failure it prints the reason and returns false.
// The first test matters for --screenshot, because run() gives scripts no screenshot function when
// nothing is drawn.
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
    // The options are copied into the run, so the language name that prepare() fills in does not
    // change the caller's.
    HeadlessRun r(options, out, err, std::move(services));
    if (const int code = r.prepare(); code != kExitOk) return code;
    return r.run();
}

void listBehaviours(const ComponentRegistry& registry, std::ostream& out, bool json) {
    if (json) {
        using OJson = nlohmann::ordered_json;
        // The ordered kind of JSON keeps the keys as they are added here, name first, instead of
        // sorting them by letter.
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
                // Stored as a JSON value of its own type, so a number stays a number; the text
                // listing below prints the same value through dump().
                field["default"] = f.defaultValue;
                b["fields"].push_back(std::move(field));
            }
            b["operations"] = OJson::array();
            for (const auto& o : info->ops) {
                OJson op;
                op["name"] = o.name;
                op["arg"] = argTypeName(o.arg);
                op["args"] = OJson::array();
                for (const ArgType t : o.args) op["args"].push_back(argTypeName(t));
                op["result"] = argTypeName(o.result);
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
        for (const auto& o : info->ops) {
            out << "  operation " << o.name << "(";
            // The separator goes before each argument except the first, so an operation without
            // arguments prints "()". The result is added after it only when there is one.
            for (std::size_t i = 0; i < o.args.size(); ++i)
                out << (i ? ", " : "") << argTypeName(o.args[i]);
            out << ")"
                << (o.result == ArgType::None ? "" : std::string(" -> ") + argTypeName(o.result))
                << "\n";
        }
        for (const auto& s : info->sequences) out << "  sequence " << s.name << "\n";
        for (const auto& t : info->timers) out << "  timer " << t.name << "\n";
    }
}

}  // namespace mx
