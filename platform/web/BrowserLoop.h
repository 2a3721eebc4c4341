// The game's loop in a browser: one engine frame per animation frame, paused while the tab is
// hidden, sound from the first touch on.
#pragma once

#include <functional>
#include <memory>

#include "platform/sdl/GameWindow.h"

namespace mx {

/// Hands the window session to the browser, which runs one frame() per animation frame from
/// now on; returns at once (the page keeps running after main). While the tab is hidden no
/// frame runs and the sound is paused; the first frame back has a short delta. The browser
/// lets sound start only after a gesture: SDL's browser sound resumes it on the first touch,
/// click or key (emscripten's autoResumeAudioContext).
/// A browser gives no warning before it closes a page or drops a hidden tab: `leaving` runs
/// when the tab is hidden and when the page unloads (the game stores its settings there), and
/// `ended` once, when the game itself has ended.
void runInBrowser(std::unique_ptr<WindowSession> session, std::function<void()> leaving,
                  std::function<void()> ended);

}  // namespace mx
