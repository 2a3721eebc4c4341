// Fullscreen on and off, and a resize between, under an X display without a window manager
// (the virtual display the test starts): after every step the window the X server shows, SDL's
// idea of it, the renderer's output and the drawn picture have the same size, and the picture
// is the 16:9 canvas letterboxed in it. Where a window manager announces fullscreen support,
// the toggle leaves fullscreen to it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdl/GameWindow.h"
#include "platform/sdl/WindowManager.h"
#include "tests/sdl/LevelRun.h"
#include "tests/sdl/VirtualDisplay.h"
#include "tests/sdl/XServer.h"

namespace mx::test {
namespace {

Rgba pixel(const Picture& p, int x, int y) {
    const std::size_t at = static_cast<std::size_t>(y * p.width + x) * 4;
    return {p.rgba[at], p.rgba[at + 1], p.rgba[at + 2], p.rgba[at + 3]};
}

bool black(const Rgba& c) { return c.r < 8 && c.g < 8 && c.b < 8; }

void pressF11(SDL_Window* window) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(window);
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = SDL_SCANCODE_F11;
    e.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&e);
}

struct Step {
    const char* name;
    void (*act)(SDL_Window*);
    int width, height;  ///< the window after it
};

void nothing(SDL_Window*) {}

// Plays the level in a window (fullscreen from the start or not) through the steps; what the
// window shows after each is left in test-data/sdl/fullscreen-<first>-<step>.png.
void playSteps(bool fullscreen, const std::vector<Step>& steps) {
    std::ostringstream out, err;
    HeadlessRun run(levelOptions(1000), out, err);
    ASSERT_EQ(run.prepare(), kExitOk) << err.str();
    WindowOptions options;
    options.fullscreen = fullscreen;
    auto session = WindowSession::open(run.engine(), options, std::cerr);
    ASSERT_TRUE(session);
    SDL_Window* window = session->window();
    const std::string folder = std::string(MX_BINARY_DIR) + "/test-data/sdl";
    std::filesystem::create_directories(folder);
    const std::string shots = folder + "/fullscreen-" + (fullscreen ? "full-" : "windowed-");
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(window);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(session->frame(std::cerr));
        const ShownWindow real = shownWindow(window);
        EXPECT_EQ(real.width, step.width);
        EXPECT_EQ(real.height, step.height);
        int w = 0, h = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GetRendererOutputSize(SDL_GetRenderer(window), &ow, &oh);
        EXPECT_EQ(w, real.width) << "SDL's window is the real one";
        EXPECT_EQ(h, real.height);
        EXPECT_EQ(ow, real.width) << "the picture is drawn at the window's size";
        EXPECT_EQ(oh, real.height);
        const Picture& shown = real.picture;
        ASSERT_FALSE(shown.empty()) << "the window is on the screen";
        if (SDL_Surface* png = SDL_CreateRGBSurfaceWithFormatFrom(
                const_cast<std::uint8_t*>(shown.rgba.data()), shown.width, shown.height, 32,
                shown.width * 4, SDL_PIXELFORMAT_RGBA32)) {
            IMG_SavePNG(png, (shots + std::to_string(n++) + ".png").c_str());
            SDL_FreeSurface(png);
        }
        if (shown.width != step.width || shown.height != step.height) continue;

        // The canvas letterboxed in the window: black bars outside it, the level inside, with
        // the health bar at its place in the top left corner.
        const Viewport v = Viewport::letterbox(shown.width, shown.height);
        if (v.y >= 2) {
            EXPECT_TRUE(black(pixel(shown, shown.width / 2, 0))) << "bar above";
            EXPECT_TRUE(black(pixel(shown, shown.width / 2, shown.height - 1))) << "bar below";
        }
        const Vec2 top = v.pixelOf({0, 530}), bottom = v.pixelOf({0, -530});
        EXPECT_FALSE(black(pixel(shown, static_cast<int>(top.x), static_cast<int>(top.y))))
            << "the canvas' top edge";
        EXPECT_FALSE(black(pixel(shown, static_cast<int>(bottom.x), static_cast<int>(bottom.y))))
            << "the canvas' bottom edge";
        const Vec2 bar = v.pixelOf({-820, 470});
        const Rgba health = pixel(shown, static_cast<int>(bar.x), static_cast<int>(bar.y));
        EXPECT_GT(health.g, health.r + 60) << "the health bar";
    }
}

// Runs `body` in a process of its own on the display: the X and D-Bus libraries keep memory to
// the end, which the leak check would report.
void inChild(const VirtualDisplay& x, void (*body)()) {
    ASSERT_FALSE(x.display().empty()) << "Xvfb (package xvfb) did not start";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("DISPLAY", x.display().c_str(), 1);
        body();
        std::cout.flush();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed, see above";
}

TEST(Window, SizeAndPictureAgreeThroughFullscreenTogglesAndAResize) {
    inChild(VirtualDisplay("1000x1000x24"), [] {
        playSteps(false,
                  {
                      {"windowed", nothing, 896, 504},  // the first window fits
                      {"fullscreen", pressF11, 1000, 1000},
                      {"back", pressF11, 896, 504},
                      {"resized", [](SDL_Window* w) { SDL_SetWindowSize(w, 640, 400); }, 640, 400},
                      {"fullscreen again", pressF11, 1000, 1000},
                      {"back again", pressF11, 640, 400},
                  });
    });
    // Started fullscreen, the window to come back to is the first window.
    inChild(VirtualDisplay("1000x1000x24"), [] {
        playSteps(true, {
                            {"started fullscreen", nothing, 1000, 1000},
                            {"windowed", pressF11, 896, 504},
                            {"fullscreen", pressF11, 1000, 1000},
                        });
    });
}

// SDL's own fullscreen is used only where a running window manager says it supports it.
void askAboutTheManager() {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
    SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 64, 36, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    const std::pair<Announced, bool> cases[] = {
        {Announced::Nothing, false},
        {Announced::Fullscreen, true},
        {Announced::NoFullscreen, false},
        {Announced::Gone, false},
    };
    for (const auto& [announced, honoured] : cases) {
        announceWindowManager(window, announced);
        EXPECT_EQ(fullscreenIsHonoured(window), honoured) << static_cast<int>(announced);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(Window, FullscreenIsLeftToAWindowManagerThatSupportsIt) {
    inChild(VirtualDisplay(), askAboutTheManager);
}

}  // namespace
}  // namespace mx::test
