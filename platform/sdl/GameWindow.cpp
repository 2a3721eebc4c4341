// The window loop.
#include "platform/sdl/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <ostream>

#include "core/Engine.h"
#include "core/scene/InputScript.h"
#include "platform/desktop/DesktopAds.h"
#include "platform/sdl/FrameDrawer.h"
#include "platform/sdl/FullscreenToggle.h"
#include "platform/sdl/InputSink.h"
#include "platform/sdl/OffscreenScreen.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/WindowSize.h"

namespace mx {

// Runs the game in an SDL window, from opening it to handing the engine back without one. In each
// pass of the loop SDL's events go through the input translator into a sink that feeds the engine,
// optionally through a recorder. Then the pilot may act, the engine runs one frame, and the
// picture is drawn and presented. The engine holds the window screen and the audio output only
// while the loop's objects live, so both are replaced before those objects are destroyed. Display
// detection only checks that either environment variable is set and not empty.
bool displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

namespace {

// Ties SDL's subsystems to a scope: they are given back only if starting them worked. It is the
// first local of the window function, so it is destroyed last, after the renderer and the window
// that depend on it.
struct SdlVideo {
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) == 0;
    ~SdlVideo() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    }
};

// The window as the engine's screen: a capture draws the current frame as the player sees it.
class WindowScreen final : public Screen {
public:
    // Keeps references and raw pointers only, so the input, the renderer and the window must
    // outlive this object even though the engine owns it.
    WindowScreen(Engine& engine, SDL_Window* window, SDL_Renderer* renderer, SdlInput& input)
        : engine_(engine), window_(window), renderer_(renderer), drawer_(renderer), input_(input) {}

    [[nodiscard]] int width() const override { return size().x; }
    [[nodiscard]] int height() const override { return size().y; }
    // Draws afresh before reading, because the renderer's back buffer can't be relied on to hold
    // the last picture once it has been presented.
    [[nodiscard]] Picture capture() override {
        draw();
        return readPicture(renderer_);
    }

    /// Where the canvas sits in the window now (it may have been resized).
    [[nodiscard]] Viewport viewport() const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        const glm::ivec2 px = size();
        // The last argument is drawable pixels per window unit: 2560 pixels across a 1280 wide
        // window give 2. A window reporting no width falls back to 1 instead of dividing by zero.
        return Viewport::letterbox(px.x, px.y,
                                   ww > 0 ? static_cast<float>(px.x) / static_cast<float>(ww) : 1);
    }
    [[nodiscard]] glm::ivec2 size() const {
        glm::ivec2 px{0, 0};
        SDL_GetRendererOutputSize(renderer_, &px.x, &px.y);
        return px;
    }
    void draw() {
        // The caret blinks twice a second of real time.
        const bool caretOn = static_cast<long long>(engine_.clock().realTime * 2) % 2 == 0;
        drawer_.draw(engine_, viewport(), input_.uiState(caretOn), input_.touch());
    }

private:
    Engine& engine_;
    SDL_Window* window_;      // not owned
    SDL_Renderer* renderer_;  // not owned
    FrameDrawer drawer_;
    SdlInput& input_;
};

}  // namespace

std::shared_ptr<AudioOutput> openWindowAudio(Engine& engine, std::ostream& err) {
    return SdlAudio::open(engine, err);
}

struct WindowSession::State {
    State(Engine& e, const WindowOptions& o) : engine(e), options(o), apply(e) {}
    Engine& engine;
    WindowOptions options;
    SdlVideo video;
    WindowPtr window;
    RendererPtr renderer;
    SdlAudio* audio = nullptr;  // the mixer's output (see openWindowAudio), not owned
    EngineInput apply;
    std::unique_ptr<InputRecorder> recorder;
    std::unique_ptr<SdlInput> input;
    WindowScreen* screen = nullptr;  // owned by the engine while the session lasts
    Uint64 last = 0;
    double ticks = 1;
    std::int64_t n = 0;
    std::optional<FullscreenToggle> fullscreen;
    bool open = true;
    int result = 0;  ///< what runWindow() returns
};

std::unique_ptr<WindowSession> WindowSession::open(Engine& engine, const WindowOptions& options,
                                                   std::ostream& err) {
    std::unique_ptr<WindowSession> session(new WindowSession());
    session->state_ = std::make_unique<State>(engine, options);
    State& s = *session->state_;
    if (!s.video.ok) {
        err << "morbelix: no window (" << SDL_GetError() << ")\n";
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The first window fits the display; a size given by the caller is taken as it is.
    WindowSize first{options.width, options.height};
    if (SDL_Rect usable; !options.width && SDL_GetDisplayUsableBounds(0, &usable) == 0)
        first = firstWindowSize(usable.w, usable.h);
    else if (!options.width)
        first = {};
    // Windowed first, so that leaving fullscreen has a window to come back to.
    s.window.reset(SDL_CreateWindow("Morbelix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    first.width, first.height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!s.window) {
        err << "morbelix: no window (" << SDL_GetError() << ")\n";
        return nullptr;
    }
    SDL_SetWindowMinimumSize(s.window.get(), 320, 180);
    SDL_StopTextInput();  // typed text is taken only while a text field is being edited
    s.renderer.reset(SDL_CreateRenderer(s.window.get(), -1,
                                        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!s.renderer)
        s.renderer.reset(SDL_CreateRenderer(s.window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!s.renderer) {
        err << "morbelix: no renderer (" << SDL_GetError() << ")\n";
        return nullptr;
    }
    // After the renderer, which may make the window anew (for OpenGL) where it was first put.
    s.fullscreen.emplace(s.window.get());
    if (options.fullscreen) s.fullscreen->enter();
    if (options.record)
        s.recorder = std::make_unique<InputRecorder>(engine, s.apply, *options.record);
    // The sound device was opened before the first scene loaded (see openWindowAudio), so its
    // music is already playing; the window only keeps the volumes in line with the mixer.
    s.audio = dynamic_cast<SdlAudio*>(engine.mixer().output());
    s.input = std::make_unique<SdlInput>(engine);
    auto owned = std::make_unique<WindowScreen>(engine, s.window.get(), s.renderer.get(), *s.input);
    s.screen = owned.get();
    engine.setScreen(std::move(owned));
    s.last = SDL_GetPerformanceCounter();
    s.ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    return session;
}

WindowSession::~WindowSession() {
    if (!state_) return;
    // The window goes: the engine's screen draws nothing from now on.
    if (state_->screen) state_->engine.setScreen(std::make_unique<HeadlessScreen>());
}

bool WindowSession::frame(std::ostream& err) {
    State& s = *state_;
    Engine& engine = s.engine;
    const WindowOptions& options = s.options;
    if (!s.open || engine.quitRequested() || (options.frames && s.n >= *options.frames))
        return false;
    InputSink& sink = s.recorder ? static_cast<InputSink&>(*s.recorder) : s.apply;
    WindowScreen& screen = *s.screen;
    SdlInput& input = *s.input;
    const std::int64_t n = s.n++;
    if (s.recorder) s.recorder->setFrame(n);
    input.setViewport(screen.viewport(), screen.width(), screen.height());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) s.open = false;
        const bool toggle = e.type == SDL_KEYDOWN && !e.key.repeat &&
                            (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
                             ((e.key.keysym.scancode == SDL_SCANCODE_RETURN ||
                               e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER) &&
                              (e.key.keysym.mod & KMOD_ALT)));
        if (toggle) {
            s.fullscreen->toggle();
            continue;
        }
        // A rewarded video on screen is skipped by Escape or a click, and takes nothing else.
        if (auto* ads = dynamic_cast<DesktopAds*>(&engine.ads());
            ads && ads->showing() != DesktopAds::Kind::None) {
            if ((e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_ESCAPE) ||
                e.type == SDL_MOUSEBUTTONUP || e.type == SDL_FINGERUP)
                ads->skip();
            continue;
        }
        input.handle(e, sink);
    }
    if (!s.open) return false;
    if (options.betweenFrames) options.betweenFrames();
    input.update(sink);
    if (options.pilot) options.pilot(engine, sink);
    const Uint64 now = SDL_GetPerformanceCounter();
    float dt = n == 0 ? 1.0f / 60 : static_cast<float>(static_cast<double>(now - s.last) / s.ticks);
    s.last = now;
    dt = std::clamp(dt, 1.0f / 1000, kMaxFrameDelta);
    sink.frameDelta(dt);
    engine.frame(dt);                // which also runs the advert on screen
    if (s.audio) s.audio->update();  // also remakes sounds whose recipes were reloaded
    if (!options.screenshotFile.empty() &&
        (engine.quitRequested() || (options.frames && n + 1 == *options.frames))) {
        std::string why;
        if (saveScreenshot(screen, engine.imageEncoder(), options.screenshotFile, why))
            std::cout << "screenshot written to " << options.screenshotFile << "\n";
        else {
            err << "morbelix: screenshot \"" << options.screenshotFile << "\": " << why << "\n";
            s.result = kWindowOutputFailed;
        }
    }
    screen.draw();
    SDL_RenderPresent(s.renderer.get());
    return true;
}

int WindowSession::result() const { return state_->result; }

SDL_Window* WindowSession::window() const { return state_->window.get(); }

void WindowSession::resumeClock() { state_->last = SDL_GetPerformanceCounter(); }

int runWindow(Engine& engine, const WindowOptions& options, std::ostream& err) {
    auto session = WindowSession::open(engine, options, err);
    if (!session) return kWindowNotOpened;
    while (session->frame(err)) {
    }
    return session->result();
}

}  // namespace mx
