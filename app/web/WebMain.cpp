// The morbelix page: the game in the browser on the same engine, game and SDL front end as the
// desktop, with the browser's device, settings and network (platform/web). The data (scenes/,
// assets/ and the font) is preloaded into /game; stored settings live in /data (IndexedDB),
// which page/pre.js has read back before main starts.
#include <filesystem>
#include <iostream>
#include <memory>

#include "core/object/Registry.h"
#include "core/scene/Runner.h"
#include "game/Behaviours.h"
#include "platform/desktop/DesktopAds.h"
#include "platform/sdl/GameWindow.h"
#include "platform/web/BrowserLoop.h"
#include "platform/web/WebNetwork.h"
#include "platform/web/WebPlatform.h"
#include "platform/web/WebSettings.h"

int main() {
    mx::registerAll(mx::ComponentRegistry::global());
    mx::RunOptions opt;
    opt.root = "/game";
    opt.platform = "web";
    opt.dataDir = mx::WebPlatform::kDataFolder;
    opt.probeUrl = MX_PROBE_URL;
    std::error_code ec;
    std::filesystem::create_directories(opt.dataDir, ec);

    mx::RunServices services;
    services.platform = [](const std::string&) { return std::make_unique<mx::WebPlatform>(); };
    services.settings = [](const std::string& folder, std::ostream& err) {
        return mx::WebSettings::open(
            (std::filesystem::path(folder) / mx::WebSettings::kFileName).string(),
            mx::persistDataFolder, err);
    };
    services.network = [] { return std::make_unique<mx::WebNetwork>(); };
    services.ads = [] { return std::make_unique<mx::DesktopAds>(); };

    // The run and its window last as long as the page: main returns, the browser goes on.
    static std::unique_ptr<mx::HeadlessRun> run;
    run = std::make_unique<mx::HeadlessRun>(opt, std::cout, std::cerr, std::move(services));
    if (const int code = run->prepare(); code != mx::kExitOk) return code;
    mx::WindowOptions w;
    // The canvas fills the page; the page letterboxes it to 16:9 (see page/shell.html).
    auto session = mx::WindowSession::open(run->engine(), w, std::cerr);
    if (!session) return 1;
    mx::runInBrowser(std::move(session));
    return 0;
}
