// The headless runner: plays a scene without window or sound at 1/60 s per frame (or the
// frame times a recorded session's script gives), driven by an input script, writing the log
// to a stream and optionally a trace, dumps and screenshots.
// The `morbelix` executable is a thin command line over this; tests run it in-process.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/Engine.h"
#include "core/scene/InputScript.h"
#include "core/scene/TraceWriter.h"
#include "core/services/FileWatch.h"
#include "core/services/OutputFile.h"

namespace mx {

class AudioOutput;
struct GameData;

/// Exit codes of a run.
enum ExitCode : int {
    kExitOk = 0,
    kExitBadArguments = 1,  ///< bad options, or an input (script, scene file) that cannot be read
    kExitBadData = 2,       ///< bad scene data
    kExitScriptFailed = 3,  ///< a script command that cannot be carried out
    kExitOutputFailed = 4,  ///< an output (dump, trace, screenshot, recording) cannot be written
                            ///< whole or is not a regular file, or the stored settings could
                            ///< not be saved
};

/// Longest run in seconds (see kMaxRunFrames).
inline constexpr double kMaxRunSeconds = static_cast<double>(kMaxRunFrames) / 60;

struct RunOptions {
    std::string root;   ///< data folder holding scenes/ and assets/
    std::string scene;  ///< a build list name or a scene file; empty: build index 0
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;  ///< used when frames is not given; neither: 5 s
    std::uint64_t seed = 1;
    std::string language = "English";
    std::string platform = "linux";
    std::string inputScript;
    std::string dumpFile;        ///< state dump written when the run ends
    std::string traceFile;       ///< JSON Lines trace
    std::string screenshotFile;  ///< picture of the last frame, written when the run ends
    /// The level's overview picture the caller writes after the run (checked like the others).
    std::string overviewFile;
    /// False when the caller writes the screenshot itself (the window, from the frame it
    /// shows); the file is still checked with the others.
    bool writeScreenshot = true;
    /// The session's input, recorded by the caller into recordStream().
    std::string recordFile;
    /// Settings folder (see dataFolder()), handed to the services below.
    std::string dataDir;
    /// Address the connectivity probe opens.
    std::string probeUrl;
    /// Reload the running scene when its data files change on disk (see HeadlessRun::watchData).
    bool watch = false;
    bool printLog = true;  ///< diagnostic log lines to the output stream
    /// Control characters of the log lines escaped (see escapeControls): the output stream is
    /// a terminal, which would take them for commands.
    bool escapeLog = false;
    bool recordTrace = false;  ///< keep the events in the engine's trace (tests)
};

/// The services a run plays on. The caller chooses them (app/ is the one place that knows the
/// platforms); either may be left empty.
struct RunServices {
    /// Builds the device for the data folder. Empty: a scripted device that answers with the
    /// options' language and running platform.
    std::function<std::unique_ptr<Platform>(const std::string& dataFolder)> platform;
    /// Opens the stored settings of the data folder, writing any problem to `err`. Empty:
    /// settings live in memory, so that runs repeat exactly.
    std::function<std::unique_ptr<Settings>(const std::string& dataFolder, std::ostream& err)>
        settings;
    /// Builds the network. Empty: a scripted one, whose probe answers with the scripted
    /// reachability and which keeps mail to itself.
    std::function<std::unique_ptr<Network>()> network;
    /// Builds the PNG encoder. Empty: none, so pictures cannot be saved.
    std::function<std::unique_ptr<ImageEncoder>()> imageEncoder;
    /// The advertising service. Empty: scripted stand-ins that the input script controls.
    std::function<std::unique_ptr<Ads>()> ads;
    /// Builds the screen that draws and captures the frame (screenshots, the sharing
    /// behaviours' captures). Empty: the headless screen, which draws nothing, so a screenshot
    /// is only a note.
    std::function<std::unique_ptr<Screen>(Engine& engine)> screen;
    /// Builds the file watch that `watch` needs. Empty: a run cannot watch.
    std::function<std::unique_ptr<FileWatch>()> fileWatch;
    /// Called after every good reload of `watch` (scene or assets), before the next frame.
    std::function<void(Engine& engine)> afterReload;
    /// Opens where sound is heard, once the assets are known and before the first scene loads,
    /// so that the first scene's music and cues play from its first frame. Empty, or a null
    /// answer: silent.
    std::function<std::shared_ptr<AudioOutput>(Engine& engine)> audio;
    /// Called once the services and the data are set, just before the first scene loads (the
    /// front end restores what it keeps of earlier sessions here).
    std::function<void(Engine& engine)> beforeLoad;
    /// Called before every frame, after the script's commands, with the frames run so far:
    /// a player of its own (the autopilot) feeds the input here.
    std::function<void(Engine& engine, std::int64_t framesRun)> beforeFrame;
};

/// Real seconds the watched files must stay quiet before a reload (an editor's save can be
/// several writes).
inline constexpr double kWatchQuietSeconds = 0.2;

/// Frames per second of a run (each frame advances 1/60 s of real time).
inline constexpr int kRunFramesPerSecond = 60;

/// One headless run. prepare() reads the data and loads the first scene; run() plays it.
class HeadlessRun {
public:
    HeadlessRun(RunOptions options, std::ostream& out, std::ostream& err,
                RunServices services = {});
    ~HeadlessRun();
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    /// Reads and checks the data and the script, checks the outputs against the inputs and each
    /// other (see RunFiles), opens the recording, sets up the engine and loads the first
    /// scene. Returns kExitOk, or an exit code after writing the problem to the error stream.
    int prepare();
    /// Plays the frames (or until the game quits), then finish().
    int run();
    /// After the last frame: saves the stored settings (unless a quit did), notes the commands
    /// that did not run, closes the recording and writes the final dump and screenshot. A
    /// failed save gives kExitOutputFailed once the rest is written.
    int finish();
    /// With `watch`: takes the data files changed on disk and, once they have been quiet for a
    /// moment (kWatchQuietSeconds of real time), checks the whole data folder as the start does.
    /// Sound data reloads the running scene, keeping the player's and the camera's places, the
    /// player record and the time scale (a change of asset files only gives the pictures and
    /// sounds their new looks in place, with no reload); data that fails leaves the scene as it
    /// is and shows why over the game (Engine::dataProblem) until a good change. Call it between
    /// frames; the run's own loop does.
    void watchData();
    /// Writes a picture of the current frame; false (after a note) when nothing draws.
    bool screenshot(const std::string& file);
    /// Real seconds per frame (1/60 until an input script's `delta` says otherwise).
    [[nodiscard]] float frameDelta() const { return frameDelta_; }
    /// Frames this run plays.
    [[nodiscard]] std::int64_t frameBudget() const;

    /// Where the caller records the session's input (options' recordFile); null without one.
    [[nodiscard]] std::ostream* recordStream() {
        return record_.isOpen() ? &record_.stream() : nullptr;
    }

    [[nodiscard]] Engine& engine() { return *engine_; }
    [[nodiscard]] const RunOptions& options() const { return options_; }

private:
    int checkFiles();

    RunOptions options_;
    RunServices services_;
    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<Engine> engine_;
    std::shared_ptr<const GameData> data_;
    std::optional<InputScript> script_;
    std::unique_ptr<TraceWriter> trace_;
    OutputFile record_;
    float frameDelta_ = 1.0f / kRunFramesPerSecond;
    bool logOpen_ = true;
    std::unique_ptr<FileWatch> watch_;
    std::string extraScene_;         // the start scene's file when it is not in the build list
    std::set<std::string> changed_;  // files changed since the last reload
    double lastChange_ = 0;          // real time of the latest change

    int startWatching();
    void reloadData();
};

/// prepare() then run(): the whole of `morbelix --headless`.
int runHeadless(const RunOptions& options, std::ostream& out, std::ostream& err,
                RunServices services = {});

/// Every registered component and behaviour: fields (name, type, default) in declaration
/// order, operations with their argument type, sequences and named timers. Text, or JSON.
void listBehaviours(const ComponentRegistry& registry, std::ostream& out, bool json);

}  // namespace mx
