// emscripten_set_main_loop_arg with the page's visibility.
#include "platform/web/BrowserLoop.h"

#include <SDL_mixer.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <iostream>
#include <utility>

namespace mx {

namespace {

// The one session of the page; it lives as long as the page.
WindowSession*& current() {
    static WindowSession* session = nullptr;
    return session;
}

struct Hooks {
    std::function<void()> leaving, ended;
};
Hooks& hooks() {
    static Hooks h;
    return h;
}

void oneFrame(void*) {
    EM_ASM({
        if (Module.countFrame) Module.countFrame();
    });
    if (current() && !current()->frame(std::cerr)) {
        emscripten_cancel_main_loop();
        std::cout << "morbelix: the game has ended\n";
        // A page cannot close itself: the player is told how to play again.
        EM_ASM({
            const s = document.getElementById("status");
            if (s) {
                s.textContent = Module.words ? Module.words.ended
                                             : "The game has ended. Reload the page to play again.";
                s.style.background = "rgba(0, 0, 0, 0.7)";
            }
        });
        if (hooks().ended) hooks().ended();
    }
}

EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (e->hidden) {
        emscripten_pause_main_loop();
        Mix_Pause(-1);
        if (hooks().leaving) hooks().leaving();
        std::cout << "morbelix: paused while the page is hidden\n";
    } else {
        if (current()) current()->resumeClock();
        Mix_Resume(-1);
        emscripten_resume_main_loop();
    }
    return EM_FALSE;
}

const char* unloading(int, const void*, void*) {
    if (hooks().leaving) hooks().leaving();
    return nullptr;  // no question to the player
}

}  // namespace

void runInBrowser(std::unique_ptr<WindowSession> session, std::function<void()> leaving,
                  std::function<void()> ended) {
    current() = session.release();  // the page's to the end
    hooks() = {std::move(leaving), std::move(ended)};
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
    emscripten_set_beforeunload_callback(nullptr, unloading);
    emscripten_set_main_loop_arg(oneFrame, nullptr, 0, EM_FALSE);
}

}  // namespace mx
