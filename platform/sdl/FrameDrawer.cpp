// Building and drawing one frame.
#include "platform/sdl/FrameDrawer.h"

#include "core/Engine.h"
#include "platform/desktop/DesktopAds.h"

namespace mx {

// Builds one frame's draw list and hands it to the renderer. The engine's own items come first,
// then the touch controls, the advert and the data problem, so each later layer lies over the
// earlier ones. The public items() and draw() share the private overload, which takes the screen
// effects ready-made. The two append functions add nothing when there is nothing to show, so they
// can run every frame.
FrameDrawer::FrameDrawer(SDL_Renderer* renderer, SDL_Surface* pixels)
    : view_(std::make_unique<CameraView>()), renderer_(renderer, pixels) {}

std::vector<DrawItem> FrameDrawer::items(Engine& engine, const UiState& ui,
                                         const TouchControls& controls) {
    return items(engine, screenEffects(engine), ui, controls);
}

std::vector<DrawItem> FrameDrawer::items(Engine& engine, const ScreenEffects& fx, const UiState& ui,
                                         const TouchControls& controls) {
    std::vector<DrawItem> list = buildDrawList(engine, zoomed(view_->view(engine), fx), ui);
    // Without an object tagged "Player", as in a menu, the controls are left out.
    if (engine.findTagged("Player")) controls.appendOverlay(engine, list);
    appendAdvert(engine, list);
    appendDataProblem(engine, list);
    return list;
}

void FrameDrawer::draw(Engine& engine, const Viewport& viewport, const UiState& ui,
                       const TouchControls& controls) {
    // Pictures reloaded in place are made again from their files.
    if (revision_ != engine.assets().revision()) {
        // Must come before drawing, or this frame would still use the old pictures.
        renderer_.forgetPictures();
        revision_ = engine.assets().revision();
    }
    // Worked out once, so that the zoom in the list and the effects given to the renderer agree
    // within the frame.
    const ScreenEffects fx = screenEffects(engine);
    renderer_.draw(items(engine, fx, ui, controls), viewport, fx);
}

namespace {

// A flat rectangle on the canvas, or with `text` a label the renderer fits into it.
void addPlate(std::vector<DrawItem>& items, Vec2 centre, Vec2 size, Color color,
              std::string text = {}, float font = 0) {
    DrawItem d;
    d.ui = true;
    d.centre = centre;
    d.size = size;
    d.color = color;
    // Without text the item keeps its default kind, and the font size is not used.
    if (!text.empty()) {
        d.kind = DrawItem::Kind::Text;
        d.text = std::move(text);
        d.fontSize = font;
    }
    items.push_back(std::move(d));
}

}  // namespace

void appendAdvert(Engine& engine, std::vector<DrawItem>& items) {
    // With any other advertising service the cast gives null and no panel is drawn.
    const auto* ads = dynamic_cast<const DesktopAds*>(&engine.ads());
    if (!ads || ads->showing() == DesktopAds::Kind::None) return;
    const bool rewarded = ads->showing() == DesktopAds::Kind::Rewarded;
    // In the system's language, as every text the player reads.
    const bool es = engine.platform().language() == "Spanish";
    // The dark backdrop covers the whole canvas and goes in first; the coloured panel and its
    // labels follow on top of it.
    addPlate(items, {0, 0}, {kCanvasWidth, kCanvasHeight}, {0.05f, 0.05f, 0.1f, 0.92f});
    addPlate(items, {0, 0}, {1100, 560},
             rewarded ? Color{0.2f, 0.45f, 0.3f, 1} : Color{0.25f, 0.3f, 0.5f, 1});
    const char* title =
        rewarded ? (es ? "Vídeo con recompensa" : "Rewarded video") : (es ? "Anuncio" : "Advert");
    addPlate(items, {0, 120}, {1000, 100}, {1, 1, 1, 1}, title, 72);
    addPlate(items, {0, 0}, {1000, 60}, {1, 1, 1, 0.8f},
             es ? "(en lugar del servicio de anuncios del teléfono)"
                : "(a stand-in for the phone's advertising service)",
             32);
    // Rounds up to whole seconds, so that the count does not show 0 while a noticeable part of a
    // second remains: 2.3 left shows 3, exactly 2 shows 2.
    const int left = static_cast<int>(ads->secondsLeft() + 0.999f);
    const char* skip = es ? "   (Escape o un clic para saltarlo)" : "   (Escape or click to skip)";
    addPlate(items, {0, -120}, {1000, 60}, {1, 0.9f, 0.4f, 1},
             std::to_string(left) + " s" + (ads->skippable() ? skip : ""), 40);
}

void appendDataProblem(Engine& engine, std::vector<DrawItem>& items) {
    const std::string& problem = engine.dataProblem();
    if (problem.empty()) return;
    // The loader's message in a box of a few lines: the renderer wraps it, or makes it smaller.
    const float top = kCanvasHeight / 2 - 40;
    // Heights are measured from the canvas centre, upwards. The plate spans top + 20 down to top -
    // 270, so its upper edge sits 20 below the canvas edge.
    addPlate(items, {0, top - 125}, {kCanvasWidth - 80, 290}, {0.35f, 0.02f, 0.02f, 0.9f});
    addPlate(items, {0, top - 20}, {kCanvasWidth - 140, 50}, {1, 0.85f, 0.3f, 1},
             "The changed data was refused; the game goes on as it was:", 34);
    // This box spans top - 50 to top - 250: just under the heading, which ends at top - 45, and 20
    // above the plate's lower edge. Moving one of the three means moving the others.
    addPlate(items, {0, top - 150}, {kCanvasWidth - 140, 200}, {1, 1, 1, 1}, problem, 30);
}

}  // namespace mx
