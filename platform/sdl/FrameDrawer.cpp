// Building and drawing one frame.
#include "platform/sdl/FrameDrawer.h"

#include "core/Engine.h"
#include "platform/desktop/DesktopAds.h"

namespace mx {

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, SDL_Surface* pixels)
    : view_(std::make_unique<CameraView>()), renderer_(renderer, pixels) {}

std::vector<DrawItem> FrameDrawer::items(Engine& engine, const UiState& ui,
                                         const TouchControls& controls) {
    return items(engine, screenEffects(engine), ui, controls);
}

std::vector<DrawItem> FrameDrawer::items(Engine& engine, const ScreenEffects& fx, const UiState& ui,
                                         const TouchControls& controls) {
    std::vector<DrawItem> list = buildDrawList(engine, zoomed(view_->view(engine), fx), ui);
    if (engine.findTagged("Player")) controls.appendOverlay(engine, list);
    appendAdvert(engine, list);
    return list;
}

void FrameDrawer::draw(Engine& engine, const Viewport& viewport, const UiState& ui,
                       const TouchControls& controls) {
    const ScreenEffects fx = screenEffects(engine);
    renderer_.draw(items(engine, fx, ui, controls), viewport, fx);
}

void appendAdvert(Engine& engine, std::vector<DrawItem>& items) {
    const auto* ads = dynamic_cast<const DesktopAds*>(&engine.ads());
    if (!ads || ads->showing() == DesktopAds::Kind::None) return;
    auto add = [&](Vec2 centre, Vec2 size, Color color, std::string text = {}, float font = 0) {
        DrawItem d;
        d.ui = true;
        d.centre = centre;
        d.size = size;
        d.color = color;
        if (!text.empty()) {
            d.kind = DrawItem::Kind::Text;
            d.text = std::move(text);
            d.fontSize = font;
        }
        items.push_back(std::move(d));
    };
    const bool rewarded = ads->showing() == DesktopAds::Kind::Rewarded;
    add({0, 0}, {kCanvasWidth, kCanvasHeight}, {0.05f, 0.05f, 0.1f, 0.92f});
    add({0, 0}, {1100, 560}, rewarded ? Color{0.2f, 0.45f, 0.3f, 1} : Color{0.25f, 0.3f, 0.5f, 1});
    add({0, 120}, {1000, 100}, {1, 1, 1, 1}, rewarded ? "Rewarded video" : "Advert", 72);
    add({0, 0}, {1000, 60}, {1, 1, 1, 0.8f}, "(a stand-in for the phone's advertising service)",
        32);
    const int left = static_cast<int>(ads->secondsLeft() + 0.999f);
    add({0, -120}, {1000, 60}, {1, 0.9f, 0.4f, 1},
        std::to_string(left) + " s" + (ads->skippable() ? "   (Escape or click to skip)" : ""), 40);
}

}  // namespace mx
