// One frame as the player sees it: the view (the scene's main camera, or one that follows the
// player where there is none), the engine's draw list, the on-screen controls over it in
// scenes with a player, all drawn by SdlRenderer with the scene's screen effects. The window and
// the off-screen target share it, so a headless screenshot shows the same frame as the window.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/render/DrawList.h"
#include "core/render/ScreenEffects.h"
#include "core/render/View.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/TouchControls.h"

namespace mx {

class Engine;

class FrameDrawer {
public:
    /// Draws with `renderer`; `pixels`: its target when it is a software one (see SdlRenderer).
    explicit FrameDrawer(SDL_Renderer* renderer, SDL_Surface* pixels = nullptr);
    /// What the frame shows, in draw order (the world as the lens's zoom shows it).
    [[nodiscard]] std::vector<DrawItem> items(Engine& engine, const UiState& ui,
                                              const TouchControls& controls);
    void draw(Engine& engine, const Viewport& viewport, const UiState& ui,
              const TouchControls& controls);
    /// Replaces where the view comes from.
    void setView(std::unique_ptr<ViewSource> view) { view_ = std::move(view); }

private:
    std::vector<DrawItem> items(Engine& engine, const ScreenEffects& fx, const UiState& ui,
                                const TouchControls& controls);

    std::unique_ptr<ViewSource> view_;
    SdlRenderer renderer_;
    std::uint64_t revision_ = 0;  // of the assets the pictures were made from
};

/// The desktop advert stand-in over everything while one shows.
void appendAdvert(Engine& engine, std::vector<DrawItem>& items);
/// Why the designer's reload refused the changed data, on a plate over the top of the screen.
void appendDataProblem(Engine& engine, std::vector<DrawItem>& items);

}  // namespace mx
