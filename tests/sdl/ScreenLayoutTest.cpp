// Every screen of the game besides the levels as the frame draws them, measured in the game's
// font: every text fits its box and the screen, no two texts overlap, a button's label sits on
// its button, a field's text on its box and a slider's label clear of its track; and the drawn
// picture is no flat colour and every text changes it (none lies under a later picture). The
// screens that show the name, the points or the ranking are filled with the longest name the name
// field takes and the widest points, in both languages.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/object/Transform.h"
#include "core/protocols/Brisko.h"
#include "core/render/DrawList.h"
#include "core/render/View.h"
#include "core/scene/InputScript.h"
#include "core/ui/CountUp.h"
#include "core/ui/Widgets.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRenderer.h"
#include "tests/sdl/LevelRun.h"

namespace mx::test {
namespace {

/// A box in canvas units: centre and size.
struct Box {
    Vec2 centre, size;
    [[nodiscard]] float left() const { return centre.x - size.x / 2; }
    [[nodiscard]] float right() const { return centre.x + size.x / 2; }
    [[nodiscard]] float bottom() const { return centre.y - size.y / 2; }
    [[nodiscard]] float top() const { return centre.y + size.y / 2; }
    [[nodiscard]] bool overlaps(const Box& o) const {
        return left() < o.right() && o.left() < right() && bottom() < o.top() && o.bottom() < top();
    }
    [[nodiscard]] bool inside(const Box& o) const {
        return left() >= o.left() && right() <= o.right() && bottom() >= o.bottom() &&
               top() <= o.top();
    }
};

Box boxOf(const glm::vec4& rect) { return {{rect.x, rect.y}, {rect.z, rect.w}}; }

/// A text as drawn: its object, its box from the scene and the box its letters take (their
/// width in the game's font at the text's size, by the size's height), centred in the first or,
/// for a field's text, from its left edge.
struct ShownText {
    const SceneObject* object;
    std::string text;
    Box rect, ink;
};

/// A screen, how many texts it shows and how many of them show the values written for the run,
/// on a running platform, after a press of the button at `press` (a panel that opens over it).
struct Screenful {
    const char* scene;
    std::size_t texts, filled;
    const char* platform = "linux";
    const char* press = nullptr;
};

void PrintTo(const Screenful& s, std::ostream* os) {
    *os << s.scene << " on " << s.platform << (s.press ? " after " : "")
        << (s.press ? s.press : "");
}

class ScreenLayout : public ::testing::TestWithParam<Screenful> {
protected:
    static void SetUpTestSuite() {
        if (!TTF_WasInit()) {
            ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        }
    }

    /// Runs the scene two frames in `language`, the stored name and points at their longest.
    void play(const std::string& scene, const std::string& language) {
        RunOptions o = levelOptions(2, scene);
        o.language = language;
        o.platform = GetParam().platform;
        std::ostringstream out, err;
        run = std::make_unique<HeadlessRun>(o, out, err);
        ASSERT_EQ(run->prepare(), kExitOk) << err.str();
        Engine& e = run->engine();
        // The name field takes 24 letters; W is the widest.
        e.settings().setString("username", std::string(24, 'W'));
        // The name screen's field took the stored name when it woke with the scene: the
        // same name, seeded only now, goes in by hand.
        if (SceneObject* field = findObjectByPath(e, "PantallaNombre/Nombre"))
            field->get<InputField>()->text = std::string(24, 'W');
        e.dataAssets().get<Brisko>()->puntuacionJugador = INT_MIN;
        e.settings().setInt("puntos1", INT_MIN);
        e.settings().setInt("puntos2", INT_MIN + 1);
        ASSERT_EQ(run->run(), kExitOk) << err.str();
        if (const char* press = GetParam().press) {
            SceneObject* o = findObjectByPath(e, press);
            ASSERT_TRUE(o && o->get<Button>() && o->get<Button>()->click()) << press;
            e.frame(1.0f / 60);
        }
        // Points that count up are measured once they show whole, at their widest.
        const auto counting = [&e] {
            for (const SceneObject* o : e.objects())
                if (const auto* c = o->get<CountUp>(); c && c->isLive() && c->progress() < 1)
                    return true;
            return false;
        };
        for (int i = 0; i < 600 && counting(); ++i) e.frame(1.0f / 60);
        EXPECT_EQ(err.str(), "") << scene;
    }

    /// Every text of the screen canvas in the frame, measured.
    std::vector<ShownText> texts() {
        Engine& e = run->engine();
        std::map<std::uint64_t, const SceneObject*> byId;
        for (const SceneObject* o : e.objects()) byId[o->id()] = o;
        CameraView camera;
        std::vector<ShownText> shown;
        for (const DrawItem& d : buildDrawList(e, camera.view(e))) {
            if (d.kind != DrawItem::Kind::Text || !d.ui) continue;
            const int px = static_cast<int>(d.fontSize);
            if (!fonts_.count(px)) fonts_[px].reset(TTF_OpenFont(defaultFontFile().c_str(), px));
            int w = 0, h = 0;
            EXPECT_NE(fonts_[px], nullptr) << defaultFontFile();
            if (fonts_[px]) TTF_SizeUTF8(fonts_[px].get(), d.text.c_str(), &w, &h);
            Vec2 inkCentre = d.centre;
            if (d.alignLeft) inkCentre.x += (static_cast<float>(w) - d.size.x) / 2;
            shown.push_back({byId[d.object],
                             d.text,
                             {d.centre, d.size},
                             {inkCentre, {static_cast<float>(w), d.fontSize}}});
        }
        return shown;
    }

    /// The text's object is `o` or lies under it.
    static bool under(const SceneObject* text, const SceneObject& o) {
        for (const Transform* t = &text->transform(); t; t = t->parent())
            if (&t->object() == &o) return true;
        return false;
    }

    std::unique_ptr<HeadlessRun> run;

private:
    std::map<int, FontPtr> fonts_;
};

TEST_P(ScreenLayout, EveryTextFitsItsBoxAndTheScreenAndNoneOverlapsAnother) {
    for (const char* language : {"English", "Spanish"}) {
        ASSERT_NO_FATAL_FAILURE(play(GetParam().scene, language));
        const std::vector<ShownText> shown = texts();
        ASSERT_EQ(shown.size(), GetParam().texts) << language;
        // The final screen's name line, points, final line and first two ranking lines; the
        // game over's points and first two ranking lines; the name screen's field.
        std::size_t filled = 0;
        for (const ShownText& t : shown)
            filled += t.text.find("WWWW") != std::string::npos ||
                      t.text.find(std::to_string(INT_MIN + 1)) != std::string::npos ||
                      t.text.find(std::to_string(INT_MIN)) != std::string::npos;
        EXPECT_EQ(filled, GetParam().filled) << language;
        const Box screen{{0, 0}, {kCanvasWidth, kCanvasHeight}};
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const ShownText& t = shown[i];
            const std::string what = t.object->path() + " \"" + t.text + "\" in " + language;
            EXPECT_LE(t.ink.size.x, t.rect.size.x) << what;
            EXPECT_LE(t.ink.size.y, t.rect.size.y) << what;
            EXPECT_TRUE(t.ink.inside(screen)) << what;
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(t.ink.overlaps(shown[j].ink))
                    << what << " and " << shown[j].object->path() << " \"" << shown[j].text << "\"";
        }
    }
}

TEST_P(ScreenLayout, ButtonLabelsAndFieldTextsSitOnTheirBoxesAndSliderLabelsBesideThem) {
    for (const char* language : {"English", "Spanish"}) {
        ASSERT_NO_FATAL_FAILURE(play(GetParam().scene, language));
        const std::vector<ShownText> shown = texts();
        int labelled = 0;
        for (const SceneObject* o : run->engine().objects()) {
            const auto* image = o->get<Image>();
            const bool onBox = o->get<Button>() || o->get<InputField>();
            if (!image || !o->activeInTree() || (!onBox && !o->get<Slider>())) continue;
            Box widget = boxOf(image->rect);
            // A slider's handle is 1.4 times as tall as its track and reaches past its ends.
            if (o->get<Slider>()) {
                const float handle = 1.4f * widget.size.y;
                widget.size = {widget.size.x + handle, handle};
            }
            int labels = 0;
            for (const ShownText& t : shown) {
                if (!under(t.object, *o)) continue;
                ++labels;
                const std::string what = t.object->path() + " in " + language;
                if (onBox)
                    EXPECT_TRUE(t.ink.inside(widget)) << what;
                else
                    EXPECT_FALSE(t.ink.overlaps(widget)) << what;
            }
            EXPECT_EQ(labels, 1) << o->path() << " in " << language;
            labelled += labels;
        }
        EXPECT_GE(labelled, 1) << language;
    }
}

TEST_P(ScreenLayout, IsDrawnAndEveryTextShows) {
    for (const char* language : {"English", "Spanish"}) {
        ASSERT_NO_FATAL_FAILURE(play(GetParam().scene, language));
        OffscreenScreen screen(run->engine(), 1280, 720);
        screen.render();
        std::set<std::tuple<int, int, int>> colours;
        for (float y = -520; y <= 520; y += 40)
            for (float x = -940; x <= 940; x += 40) {
                const Rgba p = pixelAt(screen, {x, y});
                colours.insert({p.r / 16, p.g / 16, p.b / 16});
            }
        EXPECT_GE(colours.size(), 6u) << language;
        // A text drawn under a later picture, or in the colour of what lies behind it, leaves
        // its box as it is without it.
        CameraView camera;
        std::vector<glm::vec4> boxes;
        std::vector<std::string> words;
        for (const DrawItem& d : buildDrawList(run->engine(), camera.view(run->engine())))
            if (d.kind == DrawItem::Kind::Text && d.ui && !d.text.empty() &&
                run->engine().objectById(d.object)->get<Text>()) {
                boxes.push_back({d.centre.x, d.centre.y, d.size.x, d.size.y});
                words.push_back(d.text);
            }
        const auto pixels = [&](const glm::vec4& box) {
            std::vector<std::tuple<int, int, int>> px;
            countIn(screen, box, [&](const Rgba& p) {
                px.emplace_back(p.r, p.g, p.b);
                return true;
            });
            return px;
        };
        std::vector<std::vector<std::tuple<int, int, int>>> with;
        for (const glm::vec4& box : boxes) with.push_back(pixels(box));
        for (SceneObject* o : run->engine().objects())
            if (auto* t = o->get<Text>()) t->setEnabled(false);
        screen.render();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            EXPECT_NE(pixels(boxes[i]), with[i]) << "\"" << words[i] << "\" in " << language;
    }
}

// Each screen, how many texts it shows, and how many of them show the run's name or points;
// the name screen on a phone with its keyboard, the menu with its contact panel open.
INSTANTIATE_TEST_SUITE_P(
    EveryScreen, ScreenLayout,
    ::testing::Values(Screenful{"00inicio", 6, 0}, Screenful{"nombre", 4, 1},
                      Screenful{"nombre", 43, 1, "android"}, Screenful{"01menu", 10, 0},
                      Screenful{"01menu", 13, 0, "linux", "Canvas/BotonContacto"},
                      Screenful{"gameOver", 13, 3}, Screenful{"04escenaFinal", 13, 5},
                      Screenful{"world_tutorial", 4, 0}, Screenful{"06testEscenaB", 2, 0}),
    [](const auto& info) {
        const std::string p = info.param.platform;
        return std::string(info.param.scene) + (p == "linux" ? "" : "_" + p) +
               (info.param.press ? "_panel" : "");
    });

}  // namespace
}  // namespace mx::test
