// The morbelix page: the game in the browser on the same engine, game and SDL front end as the
// desktop, with the browser's device, settings and network (platform/web). The data (scenes/,
// assets/ and the font) is preloaded into /game; stored settings live in /data (IndexedDB),
// which page/pre.js has read back before main starts.
#include <emscripten.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "core/object/Registry.h"
#include "core/scene/Runner.h"
#include "game/Behaviours.h"
#include "platform/desktop/FrontEndPrefs.h"
#include "platform/desktop/NoAds.h"
#include "platform/sdl/GameWindow.h"
#include "platform/web/BrowserLoop.h"
#include "platform/web/WebNetwork.h"
#include "platform/web/WebPlatform.h"
#include "platform/web/WebSettings.h"
#include "platform/web/WebSharing.h"

namespace {

// clang-format off
// The page address's ?scene=NAME (a build list name), for a designer; empty when none.
EM_JS(char*, mx_web_scene_asked, (), {
    const name = new URLSearchParams(window.location.search).get("scene") || "";
    const size = lengthBytesUTF8(name) + 1;
    const out = _malloc(size);
    stringToUTF8(name, out, size);
    return out;
});
// What the page (and its test) can read of the running game: Module.game.
EM_JS(void, mx_web_publish, (const char* scene, float timeScale, int hasPlayer, float x, float y), {
    Module.game = {scene: UTF8ToString(scene), timeScale: timeScale,
                   player: hasPlayer ? {x: x, y: y} : null};
});
// clang-format on

void publish(mx::Engine& engine) {
    const mx::SceneObject* player = engine.findTagged("Player");
    const mx::Vec3 at = player ? player->transform().position() : mx::Vec3{};
    mx_web_publish(engine.sceneName().c_str(), engine.timeScale(), player ? 1 : 0, at.x, at.y);
}

}  // namespace

int main() {
    mx::registerAll(mx::ComponentRegistry::global());
    mx::RunOptions opt;
    opt.root = "/game";
    opt.platform = "web";
    opt.dataDir = mx::WebPlatform::kDataFolder;
    opt.probeUrl = MX_PROBE_URL;
    {
        std::unique_ptr<char, decltype(&std::free)> asked(mx_web_scene_asked(), std::free);
        if (asked) opt.scene = asked.get();
    }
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
    // A browser has no advertising service, like the desktop.
    services.ads = [] { return std::make_unique<mx::NoAds>(); };
    // The sound opens before the first scene loads, so that its music plays from the start
    // (the browser holds it back until the first touch).
    services.audio = [](mx::Engine& e) { return mx::openWindowAudio(e, std::cerr); };
    // The volumes of the last visit come back, as in the desktop's window.
    services.beforeLoad = [](mx::Engine& e) { mx::FrontEndPrefs::restore(e); };

    // The run and its window last as long as the page: main returns, the browser goes on.
    static std::unique_ptr<mx::HeadlessRun> run;
    run = std::make_unique<mx::HeadlessRun>(opt, std::cout, std::cerr, std::move(services));
    if (const int code = run->prepare(); code != mx::kExitOk) return code;
    run->engine().setSharing(std::make_unique<mx::WebSharing>());
    mx::WindowOptions w;
    w.betweenFrames = [] { publish(run->engine()); };
    // The canvas fills the page; the page letterboxes it to 16:9 (see page/shell.html).
    auto session = mx::WindowSession::open(run->engine(), w, std::cerr);
    if (!session) return 1;
    // The stored settings are saved whenever the player may be leaving: a phone drops hidden
    // tabs without warning. The game's own end saves them as the desktop's does.
    mx::runInBrowser(
        std::move(session),
        [] {
            mx::Engine& e = run->engine();
            mx::FrontEndPrefs::keep(e, "");
            e.settings().save();
        },
        [] {
            mx::FrontEndPrefs::keep(run->engine(), "");
            run->finish();
        });
    return 0;
}
