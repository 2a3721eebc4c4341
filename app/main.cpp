// The morbelix executable: the game in a window, the headless runner, the data check and the
// behaviour listing. This is the one place that picks the platforms the engine runs on: a
// window when there is a display, else headless; the autopilot when asked.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "core/object/Registry.h"
#include "core/scene/GameData.h"
#include "core/scene/Runner.h"
#include "core/services/DataFolder.h"
#include "game/Behaviours.h"
#include "platform/autopilot/Autopilot.h"
#include "platform/curl/CurlNetwork.h"
#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/FrontEndPrefs.h"
#include "platform/desktop/InotifyFileWatch.h"
#include "platform/desktop/NoAds.h"
#include "platform/png/LibPngEncoder.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/InputSink.h"
#include "platform/sdl/OffscreenScreen.h"
#include "platform/sdl/Overview.h"
#include "platform/sqlite/SqliteSettings.h"

namespace {

std::unique_ptr<mx::Settings> openStoredSettings(const std::string& folder, std::ostream& err) {
    return mx::SqliteSettings::open(
        (std::filesystem::path(folder) / mx::SqliteSettings::kFileName).string(), err);
}

// Option values read strictly: the whole text must be the number, within range, or the run is
// refused with the reason (CLI11 would take "" as 0 and clamp or wrap out-of-range values).
bool wholeNumber(const std::string& text, std::uint64_t max, std::uint64_t& out) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out <= max;
}

bool decimal(const std::string& text, double& out) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

// The data folder: the working folder when it holds the game's data, else the source tree
// the executable was built from.
std::string defaultRoot() {
    if (std::filesystem::is_regular_file("scenes/build.json")) return ".";
    return MX_DATA_DIR;
}

// The level the headless demo plays.
constexpr const char* kDemoScene = "nivel1";
constexpr double kDemoSeconds = 60;

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Morbelix, a 2D side-scrolling action game. In a window when there is a display; "
        "without one (or with --headless) the run is headless, and a run without any option "
        "is then a 60 s demo played by the autopilot."};
    const bool noArguments = argc == 1;
    app.set_version_flag("--version", "morbelix 0.1");

    mx::RunOptions opt;
    opt.root = defaultRoot();
    opt.probeUrl = MX_PROBE_URL;
    bool headless = false, window = false, check = false, list = false, json = false;
    bool realNetwork = false;
    bool autopilot = false, fullscreen = false, advertStandIn = false;
    bool watch = false;
    std::string recordFile;
    std::string frames, seconds, seed;

    auto* headlessOpt =
        app.add_flag("--headless", headless, "Run without window or sound at 1/60 s per frame");
    auto* windowOpt =
        app.add_flag("--window", window, "Open a window even when no display is detected")
            ->excludes(headlessOpt);
    app.add_flag("--fullscreen", fullscreen,
                 "Start the window fullscreen (F11 or Alt+Enter toggles)");
    app.add_flag(
        "--autopilot", autopilot,
        "Let the autopilot play: it collects pickups, keeps off crowds and fires at viruses");
    app.add_flag("--advert-stand-in", advertStandIn,
                 "In a window, draw a stand-in panel over the game where an advert or a rewarded "
                 "video would show (the desktop has no advertising service)");
    app.add_flag("--watch", watch,
                 "Reload the running scene when its scene, template or asset files change on "
                 "disk (a refused change shows its error over the game)");
    auto* recordOpt = app.add_option(
        "--record", recordFile,
        "Write the session's input, frame by frame with each frame's delta time, as an "
        "input script that a headless run replays");
    auto* screenshotOpt =
        app.add_option("--screenshot", opt.screenshotFile, "Write a PNG of the last frame here");
    auto* sceneOpt = app.add_option(
        "--scene", opt.scene,
        "Scene to start: a build list name or a scene file (default: build index 0)");
    auto* framesOpt =
        app.add_option("--frames", frames, "Frames to run (default: 5 seconds' worth)");
    auto* secondsOpt = app.add_option("--seconds", seconds, "Seconds to run, at 60 frames a second")
                           ->excludes(framesOpt);
    auto* seedOpt = app.add_option("--seed", seed, "Seed of the random generator (default 1)");
    auto* languageOpt = app.add_option(
        "--language", opt.language,
        "System language the game sees, a code or a name (es, es_ES, Spanish, en, English, "
        "...); default: English headless, else the one chosen last or the machine's");
    auto* platformOpt = app.add_option(
        "--platform", opt.platform,
        "Running platform the game sees: android, ios, linux (default), windows, macos, web");
    auto* inputOpt = app.add_option("--input", opt.inputScript,
                                    "Input script to play (see the README); a script is played "
                                    "headless")
                         ->excludes(windowOpt);
    auto* dumpOpt =
        app.add_option("--dump", opt.dumpFile, "Write a state dump (JSON) here when the run ends");
    auto* traceOpt =
        app.add_option("--trace", opt.traceFile, "Write the event trace (JSON Lines) here");
    auto* dataDirOpt = app.add_option(
        "--data-dir", opt.dataDir,
        "Folder of the stored settings (settings.db); default: the user's data folder for the "
        "game, memory for a headless run");
    auto* probeOpt = app.add_option(
        "--probe-url", opt.probeUrl,
        "Address the connectivity probe opens (default: the build's, " MX_PROBE_URL ")");
    app.add_flag("--real-network", realNetwork,
                 "In a headless run, use the real network (probe and mail) instead of the "
                 "scripted one");
    auto* rootOpt =
        app.add_option("--root", opt.root, "Game data folder holding scenes/ and assets/")
            ->check(CLI::ExistingDirectory);
    app.add_flag("--check", check,
                 "Check every bundled scene, template, asset file and input script, then exit");
    app.add_flag("--list-behaviours", list,
                 "List every component and behaviour with fields and operations");
    app.add_flag("--json", json, "With --list-behaviours: write JSON");
    std::vector<std::string> overview;
    app.add_option("--overview", overview,
                   "Draw the whole of LEVEL (a build list name or a scene file), zoomed out, "
                   "with each object's name, into the PNG FILE, then exit")
        ->expected(2)
        ->type_name("LEVEL FILE")
        ->excludes(sceneOpt)
        ->excludes(inputOpt)
        ->excludes(windowOpt);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 writes help and version to stdout with code 0, real errors to stderr.
        return app.exit(e) == 0 ? 0 : mx::kExitBadArguments;
    }
    if (json && !list) {
        std::cerr << "morbelix: --json goes with --list-behaviours\n";
        return mx::kExitBadArguments;
    }
    // An option given with an empty value is a mistake, never "the default" in disguise.
    for (const CLI::Option* o :
         {sceneOpt, framesOpt, secondsOpt, seedOpt, languageOpt, platformOpt, inputOpt, dumpOpt,
          traceOpt, dataDirOpt, probeOpt, rootOpt, recordOpt, screenshotOpt})
        if (o->count() > 0 && o->as<std::string>().empty()) {
            std::cerr << "morbelix: " << o->get_name() << " needs a value, got \"\"\n";
            return mx::kExitBadArguments;
        }
    for (const std::string& v : overview)
        if (v.empty()) {
            std::cerr << "morbelix: --overview needs a level and a file, got \"\"\n";
            return mx::kExitBadArguments;
        }
    if (*framesOpt) {
        std::uint64_t n = 0;
        if (!wholeNumber(frames, static_cast<std::uint64_t>(mx::kMaxRunFrames), n)) {
            std::cerr << "morbelix: --frames must be a whole number from 0 to " << mx::kMaxRunFrames
                      << ", got " << mx::quoteText(frames) << "\n";
            return mx::kExitBadArguments;
        }
        opt.frames = static_cast<std::int64_t>(n);
    }
    if (*secondsOpt) {
        double s = 0;
        if (!decimal(seconds, s) || s < 0 || s > mx::kMaxRunSeconds) {
            std::cerr << "morbelix: --seconds must be a number from 0 to "
                      << static_cast<std::int64_t>(mx::kMaxRunSeconds) << ", got "
                      << mx::quoteText(seconds) << "\n";
            return mx::kExitBadArguments;
        }
        opt.seconds = s;
    }
    if (*seedOpt && !wholeNumber(seed, UINT64_MAX, opt.seed)) {
        std::cerr << "morbelix: --seed must be a whole number from 0 to " << UINT64_MAX << ", got "
                  << mx::quoteText(seed) << "\n";
        return mx::kExitBadArguments;
    }
    std::error_code ec;
    if (!opt.inputScript.empty() && !std::filesystem::is_regular_file(opt.inputScript, ec)) {
        std::cerr << "morbelix: --input: no input script " << mx::quoteText(opt.inputScript)
                  << "\n";
        return mx::kExitBadArguments;
    }
    // Without --headless it is the player's game: real stored settings and the machine's own
    // language and network, in a window when there is a display. A run with no option at all
    // and no display is the demo: the autopilot plays the first level for a minute.
    const bool demo = noArguments && !mx::displayAvailable();
    // An input script is played headless: it is a test.
    const bool inWindow =
        !headless && !demo && opt.inputScript.empty() && (window || mx::displayAvailable());
    if (demo) {
        opt.scene = kDemoScene;
        opt.seconds = kDemoSeconds;
        autopilot = true;
        headless = true;
        std::cout << "morbelix: no display, so here is a " << kDemoSeconds
                  << " s demo of the first level played by the autopilot (headless)\n";
    }
    // A recorded session plays on the headless run's stand-ins (scripted device and adverts,
    // settings in memory) so that its replay meets the same answers. --language only changes
    // the language the desktop's device answers with (prepare() refuses an unknown one).
    const bool desktop =
        !headless && !*platformOpt && opt.inputScript.empty() && recordFile.empty();
    std::string chosenLanguage;
    if (*languageOpt) (void)mx::languageNamed(opt.language, chosenLanguage);
    mx::RunServices services;
    if (desktop)
        services.platform = [chosenLanguage](const std::string& folder) {
            auto p = std::make_unique<mx::DesktopPlatform>(folder);
            p->setLanguage(chosenLanguage);
            return p;
        };
    if (desktop || !opt.dataDir.empty()) services.settings = openStoredSettings;
    if (desktop || realNetwork)
        services.network = [] { return std::make_unique<mx::CurlNetwork>(); };
    services.imageEncoder = [] { return std::make_unique<mx::LibPngEncoder>(); };
    opt.watch = watch;
    if (watch) services.fileWatch = [] { return std::make_unique<mx::InotifyFileWatch>(); };
    // The desktop has no advertising service; the stand-in panel is there to try the advert
    // paths by hand.
    if (inWindow && desktop)
        services.ads = [advertStandIn]() -> std::unique_ptr<mx::Ads> {
            if (advertStandIn) return std::make_unique<mx::DesktopAds>();
            return std::make_unique<mx::NoAds>();
        };
    if (demo) {
        const std::string folder = mx::dataFolder(opt.dataDir);
        std::filesystem::create_directories(folder, ec);
        opt.screenshotFile = (std::filesystem::path(folder) / "demo.png").string();
    }

    mx::registerAll(mx::ComponentRegistry::global());
    if (list) {
        mx::listBehaviours(mx::ComponentRegistry::global(), std::cout, json);
        return mx::kExitOk;
    }
    if (check)
        return mx::checkGameData(opt.root, std::cerr, std::cout) == 0 ? mx::kExitOk
                                                                      : mx::kExitBadData;

    // A write past a file-size limit fails with its reason (EFBIG) instead of killing the game
    // without a word, so that the run reports it like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // The run opens the recording (after checking it against the other files); the caller
    // writes the session's input into it.
    opt.recordFile = recordFile;
    // A name typed or stored with terminal commands in it must not reach the terminal as such.
    opt.escapeLog = isatty(STDOUT_FILENO) == 1;
    if (!overview.empty()) {
        // The level as it stands after its first frame (the signs hidden, the bosses awake);
        // with --watch, drawn again after every good reload until the run ends (frames paced at
        // 60 a second, so that it waits for the designer instead of spinning).
        opt.scene = overview[0];
        opt.overviewFile = overview[1];
        if (!watch)
            opt.frames = 1;
        else if (!*framesOpt && !*secondsOpt)
            opt.frames = mx::kMaxRunFrames;
        opt.printLog = false;
        mx::LibPngEncoder encoder;
        bool drawn = true;
        auto draw = [&](mx::Engine& e) {
            std::string error;
            drawn = mx::writeOverview(e, encoder, overview[1], error);
            if (drawn)
                std::cout << "overview of " << e.sceneName() << " written to " << overview[1]
                          << std::endl;
            else
                std::cerr << "morbelix: --overview: cannot write " << mx::quoteText(overview[1])
                          << ": " << error << "\n";
        };
        if (watch) {
            services.afterReload = draw;
            services.beforeFrame = [&](mx::Engine& e, std::int64_t n) {
                if (n == 1) draw(e);
                std::this_thread::sleep_for(std::chrono::microseconds(1000000 / 60));
            };
        }
        mx::HeadlessRun run(opt, std::cout, std::cerr, std::move(services));
        if (const int code = run.prepare(); code != mx::kExitOk) return code;
        if (const int code = run.run(); code != mx::kExitOk) return code;
        if (!watch) draw(run.engine());
        return drawn ? mx::kExitOk : mx::kExitOutputFailed;
    }

    mx::Autopilot pilot;
    if (inWindow) {
        // The window writes the screenshot itself, from the frame it shows.
        opt.writeScreenshot = false;
        services.audio = [](mx::Engine& e) { return mx::openWindowAudio(e, std::cerr); };
        // The volumes and the language of the last session come back (the language unless
        // one is given now).
        if (desktop)
            services.beforeLoad = [&chosenLanguage](mx::Engine& e) {
                mx::FrontEndPrefs::restore(e);
                std::string kept;
                auto* device = dynamic_cast<mx::DesktopPlatform*>(&e.platform());
                if (device && chosenLanguage.empty() &&
                    mx::languageNamed(mx::FrontEndPrefs::keptLanguage(e), kept))
                    device->setLanguage(kept);
            };
        // The game's log goes to a file in the data folder: a window has no terminal to read.
        const std::string folder = mx::dataFolder(opt.dataDir);
        std::filesystem::create_directories(folder, ec);
        const std::string logFile = (std::filesystem::path(folder) / "morbelix.log").string();
        std::ofstream log(logFile);
        if (log)
            std::cout << "morbelix: the game's log goes to " << logFile << "\n";
        else
            std::cerr << "morbelix: cannot write the log " << mx::quoteText(logFile)
                      << ", it goes to standard output\n";
        std::ostream& logOut = log ? static_cast<std::ostream&>(log) : std::cout;
        mx::HeadlessRun run(opt, logOut, std::cerr, std::move(services));
        if (const int code = run.prepare(); code != mx::kExitOk) return code;
        mx::WindowOptions w;
        w.fullscreen = fullscreen;
        if (*framesOpt || *secondsOpt) w.frames = run.frameBudget();
        w.record = run.recordStream();
        w.screenshotFile = opt.screenshotFile;
        if (autopilot)
            w.pilot = [&pilot](mx::Engine& e, mx::InputSink& sink) { pilot.drive(e, sink); };
        if (watch) w.betweenFrames = [&run] { run.watchData(); };
        const int window = mx::runWindow(run.engine(), w, std::cerr);
        if (window == mx::kWindowNotOpened) return mx::kExitBadArguments;
        const bool kept = !desktop || mx::FrontEndPrefs::keep(run.engine(), chosenLanguage);
        const int code = run.finish();
        if (!kept) {
            std::cerr << "morbelix: the stored settings could not be saved\n";
            return mx::kExitOutputFailed;
        }
        return code == mx::kExitOk && window == mx::kWindowOutputFailed ? mx::kExitOutputFailed
                                                                        : code;
    }

    // Headless: frames are drawn off screen when a screenshot is asked for.
    services.screen = [](mx::Engine& e) {
        return std::make_unique<mx::OffscreenScreen>(e, 1280, 720);
    };
    std::unique_ptr<mx::EngineInput> apply;
    std::unique_ptr<mx::InputRecorder> recorder;
    mx::HeadlessRun* headlessRun = nullptr;
    if (autopilot || !recordFile.empty()) {
        services.beforeFrame = [&](mx::Engine& e, std::int64_t n) {
            if (!apply) apply = std::make_unique<mx::EngineInput>(e);
            if (!recorder && headlessRun->recordStream())
                recorder =
                    std::make_unique<mx::InputRecorder>(e, *apply, *headlessRun->recordStream());
            mx::InputSink& sink = recorder ? static_cast<mx::InputSink&>(*recorder) : *apply;
            if (recorder) recorder->setFrame(n);
            if (autopilot) pilot.drive(e, sink);
            sink.frameDelta(1.0f / mx::kRunFramesPerSecond);
        };
    }
    mx::HeadlessRun run(opt, std::cout, std::cerr, std::move(services));
    headlessRun = &run;
    int code = run.prepare();
    if (code == mx::kExitOk) code = run.run();
    if (code == mx::kExitOk && !opt.screenshotFile.empty())
        std::cout << "screenshot written to " << opt.screenshotFile << "\n";
    return code;
}
