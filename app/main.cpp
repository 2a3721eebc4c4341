// The morbelix executable: the command line over the headless runner, the data check and the
// behaviour listing. This is the one place that picks the platforms the engine runs on.
// There is no desktop front end yet, so every run is headless.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "core/Registry.h"
#include "core/scene/GameData.h"
#include "core/scene/Runner.h"
#include "game/Behaviours.h"
#include "platform/curl/CurlNetwork.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/png/LibPngEncoder.h"
#include "platform/sqlite/SqliteSettings.h"

namespace {

std::unique_ptr<mx::Settings> openStoredSettings(const std::string& folder, std::ostream& err) {
    return mx::SqliteSettings::open(
        (std::filesystem::path(folder) / mx::SqliteSettings::kFileName).string(), err);
}

// The data folder: the working folder when it holds the game's data, else the source tree
// the executable was built from.
std::string defaultRoot() {
    if (std::filesystem::is_regular_file("scenes/build.json")) return ".";
    return MX_DATA_DIR;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Morbelix, a 2D side-scrolling action game. Without a window yet: every run is headless."};
    app.set_version_flag("--version", "morbelix 0.1");

    mx::RunOptions opt;
    opt.root = defaultRoot();
    opt.probeUrl = MX_PROBE_URL;
    bool headless = false, check = false, list = false, json = false, realNetwork = false;
    std::int64_t frames = 0;
    double seconds = 0;

    app.add_flag("--headless", headless, "Run without window or sound at 1/60 s per frame");
    app.add_option("--scene", opt.scene,
                   "Scene to start: a build list name or a scene file (default: build index 0)");
    auto* framesOpt =
        app.add_option("--frames", frames, "Frames to run (default: 5 seconds' worth)");
    auto* secondsOpt = app.add_option("--seconds", seconds, "Seconds to run, at 60 frames a second")
                           ->excludes(framesOpt);
    app.add_option("--seed", opt.seed, "Seed of the random generator (default 1)");
    auto* languageOpt = app.add_option("--language", opt.language,
                                       "System language the game sees (default English)");
    auto* platformOpt = app.add_option(
        "--platform", opt.platform,
        "Running platform the game sees: android, ios, linux (default), windows, macos, web");
    app.add_option("--input", opt.inputScript, "Input script to play (see the README)")
        ->check(CLI::ExistingFile);
    app.add_option("--dump", opt.dumpFile, "Write a state dump (JSON) here when the run ends");
    app.add_option("--trace", opt.traceFile, "Write the event trace (JSON Lines) here");
    app.add_option(
        "--data-dir", opt.dataDir,
        "Folder of the stored settings (settings.db); default: the user's data folder for the "
        "game, memory for a headless run");
    app.add_option("--probe-url", opt.probeUrl,
                   "Address the connectivity probe opens (default: the build's, " MX_PROBE_URL ")");
    app.add_flag("--real-network", realNetwork,
                 "In a headless run, use the real network (probe and mail) instead of the "
                 "scripted one");
    app.add_option("--root", opt.root, "Game data folder holding scenes/ and assets/")
        ->check(CLI::ExistingDirectory);
    app.add_flag("--check", check,
                 "Check every bundled scene, template, asset file and input script, then exit");
    app.add_flag("--list-behaviours", list,
                 "List every component and behaviour with fields and operations");
    app.add_flag("--json", json, "With --list-behaviours: write JSON");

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
    // There is no window yet, so the game itself runs headless too; without --headless it is
    // the player's game: real stored settings and the machine's own language and network. A
    // headless run keeps its settings in memory unless --data-dir names a folder.
    const bool desktop = !headless && !*languageOpt && !*platformOpt && opt.inputScript.empty();
    mx::RunServices services;
    if (desktop)
        services.platform = [](const std::string& folder) {
            return std::make_unique<mx::DesktopPlatform>(folder);
        };
    if (desktop || !opt.dataDir.empty()) services.settings = openStoredSettings;
    if (desktop || realNetwork)
        services.network = [] { return std::make_unique<mx::CurlNetwork>(); };
    services.imageEncoder = [] { return std::make_unique<mx::LibPngEncoder>(); };

    mx::registerAll(mx::ComponentRegistry::global());
    if (list) {
        mx::listBehaviours(mx::ComponentRegistry::global(), std::cout, json);
        return mx::kExitOk;
    }
    if (check)
        return mx::checkGameData(opt.root, std::cerr, std::cout) == 0 ? mx::kExitOk
                                                                      : mx::kExitBadData;

    if (*framesOpt) opt.frames = frames;
    if (*secondsOpt) opt.seconds = seconds;
    return mx::runHeadless(opt, std::cout, std::cerr, std::move(services));
}
