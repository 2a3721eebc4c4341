// The screen of a headless run: SDL's software renderer drawing into a picture in memory, so
// tests and CI render frames without a display.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "core/render/FrameCapture.h"
#include "platform/sdl/FrameDrawer.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TouchControls.h"

namespace mx {

class OffscreenScreen final : public FrameCapture {
public:
    explicit OffscreenScreen(int width = 1280, int height = 720);
    ~OffscreenScreen() override;
    OffscreenScreen(const OffscreenScreen&) = delete;
    OffscreenScreen& operator=(const OffscreenScreen&) = delete;

    /// Draws the engine's current frame into the picture.
    void render(Engine& engine);
    bool capture(Engine& engine, const std::string& file, std::string& error) override;

    /// The picture (RGBA32) and the canvas's place in it.
    [[nodiscard]] SDL_Surface* surface() const { return surface_.get(); }
    [[nodiscard]] const Viewport& viewport() const { return viewport_; }
    [[nodiscard]] FrameDrawer& drawer() { return *drawer_; }
    /// The on-screen controls as drawn (at rest: nobody touches a headless screen).
    [[nodiscard]] TouchControls& controls() { return controls_; }

private:
    SurfacePtr surface_;
    RendererPtr renderer_;
    std::unique_ptr<FrameDrawer> drawer_;  // before the renderer goes
    Viewport viewport_;
    TouchControls controls_;
};

}  // namespace mx
