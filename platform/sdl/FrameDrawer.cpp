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
    appendDataProblem(engine, list);
    return list;
}

void FrameDrawer::draw(Engine& engine, const Viewport& viewport, const UiState& ui,
                       const TouchControls& controls) {
    // Pictures reloaded in place are made again from their files.
    if (revision_ != engine.assets().revision()) {
        renderer_.forgetPictures();
        revision_ = engine.assets().revision();
    }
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

void appendDataProblem(Engine& engine, std::vector<DrawItem>& items) {
    const std::string& problem = engine.dataProblem();
    if (problem.empty()) return;
    // The loader's message, in lines of about 90 characters broken at spaces.
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t at = 0; at <= problem.size();) {
        std::size_t end = problem.find(' ', at);
        if (end == std::string::npos) end = problem.size();
        const std::string word = problem.substr(at, end - at);
        if (!line.empty() && line.size() + 1 + word.size() > 90) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        at = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    if (lines.size() > 6) lines.resize(6);
    const float lineHeight = 44, top = kCanvasHeight / 2 - 40;
    const float height = 90 + lineHeight * static_cast<float>(lines.size());
    DrawItem plate;
    plate.ui = true;
    plate.centre = {0, top - height / 2 + 20};
    plate.size = {kCanvasWidth - 80, height};
    plate.color = {0.35f, 0.02f, 0.02f, 0.9f};
    items.push_back(plate);
    auto text = [&](const std::string& t, float y, Color c, float size) {
        DrawItem d;
        d.ui = true;
        d.kind = DrawItem::Kind::Text;
        d.centre = {0, y};
        d.size = {kCanvasWidth - 140, lineHeight};
        d.color = c;
        d.text = t;
        d.fontSize = size;
        d.alignLeft = true;
        items.push_back(std::move(d));
    };
    text("The changed data was refused; the game goes on as it was:", top, {1, 0.85f, 0.3f, 1}, 34);
    for (std::size_t i = 0; i < lines.size(); ++i)
        text(lines[i], top - 56 - lineHeight * static_cast<float>(i), {1, 1, 1, 1}, 30);
}

}  // namespace mx
