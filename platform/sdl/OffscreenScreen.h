// The screen of a headless run: SDL's software renderer drawing into a picture in memory, so
// tests and CI render frames, and the sharing behaviours capture real ones, without a display.
#pragma once

#include <SDL.h>

#include <memory>

#include "core/media/Screen.h"
#include "platform/sdl/FrameDrawer.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TouchControls.h"

namespace mx {

class Engine;

class OffscreenScreen final : public Screen {
public:
    /// Draws `engine`'s frames (the engine usually owns this screen).
    explicit OffscreenScreen(Engine& engine, int width = 1280, int height = 720);
    ~OffscreenScreen() override;
    OffscreenScreen(const OffscreenScreen&) = delete;
    OffscreenScreen& operator=(const OffscreenScreen&) = delete;

    [[nodiscard]] int width() const override { return surface_->w; }
    [[nodiscard]] int height() const override { return surface_->h; }
    /// Draws the engine's current frame and returns it.
    [[nodiscard]] Picture capture() override;

    /// Draws the engine's current frame into the picture.
    void render();
    /// The picture (RGBA32) and the canvas's place in it.
    [[nodiscard]] SDL_Surface* surface() const { return surface_.get(); }
    [[nodiscard]] const Viewport& viewport() const { return viewport_; }
    [[nodiscard]] FrameDrawer& drawer() { return *drawer_; }
    /// The on-screen controls as drawn (at rest: nobody touches a headless screen).
    [[nodiscard]] TouchControls& controls() { return controls_; }

private:
    Engine& engine_;
    SurfacePtr surface_;
    RendererPtr renderer_;
    std::unique_ptr<FrameDrawer> drawer_;  // goes before the renderer
    Viewport viewport_;
    TouchControls controls_;
};

/// The renderer's current picture, row by row from the top, RGBA.
[[nodiscard]] Picture readPicture(SDL_Renderer* renderer);

}  // namespace mx
