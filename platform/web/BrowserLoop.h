// The game's loop in a browser: one engine frame per animation frame, paused while the tab is
// hidden, sound from the first touch on.
#pragma once

#include <memory>

#include "platform/sdl/GameWindow.h"

namespace mx {

/// Hands the window session to the browser, which runs one frame() per animation frame from
/// now on; returns at once (the page keeps running after main). While the tab is hidden no
/// frame runs and the sound is paused; the first frame back has a short delta. The browser
/// lets sound start only after a gesture: SDL's browser sound resumes it on the first touch,
/// click or key (emscripten's autoResumeAudioContext).
void runInBrowser(std::unique_ptr<WindowSession> session);

}  // namespace mx
