// emscripten_set_main_loop_arg with the page's visibility.
#include "platform/web/BrowserLoop.h"

#include <SDL_mixer.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <iostream>

namespace mx {

namespace {

// The one session of the page; it lives as long as the page.
WindowSession*& current() {
    static WindowSession* session = nullptr;
    return session;
}

void oneFrame(void*) {
    EM_ASM({
        if (Module.countFrame) Module.countFrame();
    });
    if (current() && !current()->frame(std::cerr)) {
        emscripten_cancel_main_loop();
        std::cout << "morbelix: the game has ended\n";
    }
}

EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (e->hidden) {
        emscripten_pause_main_loop();
        Mix_Pause(-1);
        std::cout << "morbelix: paused while the page is hidden\n";
    } else {
        if (current()) current()->resumeClock();
        Mix_Resume(-1);
        emscripten_resume_main_loop();
    }
    return EM_FALSE;
}


}  // namespace

void runInBrowser(std::unique_ptr<WindowSession> session) {
    current() = session.release();  // the page's to the end
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
    emscripten_set_main_loop_arg(oneFrame, nullptr, 0, EM_FALSE);
}

}  // namespace mx
