// The game in a window: a resizable, high-DPI aware window that keeps the 16:9 view
// letterboxed, F11 or Alt+Enter for fullscreen, input from SdlInput, sound from SdlAudio, one
// engine frame per drawn frame at the frame's real delta time (at most kMaxFrameDelta).
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace mx {

class AudioOutput;
class Engine;
class InputSink;

struct WindowOptions {
    /// The first window's size in points; 0: the largest 16:9 window within 90 % of the
    /// display's usable area (see WindowSize.h).
    int width = 0, height = 0;
    bool fullscreen = false;
    std::optional<std::int64_t> frames;  ///< stop after this many frames (tests); none: play on
    std::ostream* record = nullptr;      ///< write the session's input here as an input script
    std::string screenshotFile;          ///< picture of the last frame
    /// A player of its own (the autopilot): called before every frame.
    std::function<void(Engine& engine, InputSink& sink)> pilot;
    /// Called before every frame, between frames (the designer's reload of `--watch`).
    std::function<void()> betweenFrames;
};

/// Whether a display is there to open a window on.
[[nodiscard]] bool displayAvailable();

/// What runWindow() returns besides 0.
inline constexpr int kWindowNotOpened = 1;     ///< no window could be opened
inline constexpr int kWindowOutputFailed = 4;  ///< the screenshot could not be written
/// The sound device for a window session, to be opened before the first scene loads (the
/// runner's audio service) so that the scene's music plays from its first frame. Null, after
/// one line on `err`, on a machine without a device.
[[nodiscard]] std::shared_ptr<AudioOutput> openWindowAudio(Engine& engine, std::ostream& err);

/// Plays the engine's loaded scene in a window until the player closes it, the game quits or
/// the frames are over. Returns 0, or one of the codes above after a line on `err`.
int runWindow(Engine& engine, const WindowOptions& options, std::ostream& err);

/// The window one frame at a time, for a host that owns the loop (the browser's animation
/// frames): open() makes the window, its sound and its screen; each frame() handles the
/// pending events and runs and draws one engine frame; the session's end gives the engine
/// back its headless screen.
class WindowSession {
public:
    /// Null after a line on `err` when no window could be opened.
    static std::unique_ptr<WindowSession> open(Engine& engine, const WindowOptions& options,
                                               std::ostream& err);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;
    /// One frame; false (and nothing run) once the window closed, the game quit or the frames
    /// are over.
    bool frame(std::ostream& err);
    /// Forgets the time since the last frame (after a pause of the host, such as a hidden
    /// tab), so that the next frame's delta is a short one.
    void resumeClock();
    /// 0, or kWindowOutputFailed once a screenshot could not be written.
    [[nodiscard]] int result() const;
    /// The session's window (tests look at its size).
    [[nodiscard]] SDL_Window* window() const;

private:
    WindowSession() = default;
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace mx
