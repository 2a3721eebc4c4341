// The levels' signs in the game's font: every text of a sign, hint or panel fits its box, and
// its box the sign's picture, in Spanish and in English.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "core/ui/Widgets.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRenderer.h"
#include "tests/sdl/LevelRun.h"

namespace mx::test {
namespace {

class LevelSigns : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() {
        if (!TTF_WasInit()) {
            ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        }
    }
    /// Width in canvas units of `text` at `size` (a canvas unit is a pixel of the font).
    int width(const std::string& text, int size) {
        auto& f = fonts_[size];
        if (!f) f.reset(TTF_OpenFont(defaultFontFile().c_str(), size));
        int w = 0, h = 0;
        EXPECT_NE(f, nullptr) << defaultFontFile();
        if (f) TTF_SizeUTF8(f.get(), text.c_str(), &w, &h);
        return w;
    }

private:
    std::map<int, FontPtr> fonts_;
};

TEST_P(LevelSigns, EveryTextFitsItsBoxAndItsSign) {
    std::ostringstream out, err;
    HeadlessRun run(levelOptions(0, GetParam()), out, err);
    ASSERT_EQ(run.prepare(), kExitOk) << err.str();
    int texts = 0;
    for (const SceneObject* o : run.engine().objects()) {
        const Text* t = o->get<Text>();
        if (!t || t->text.empty()) continue;
        ++texts;
        const std::string what = o->path() + " \"" + t->text + "\"";
        EXPECT_LE(width(t->text, t->fontSize), t->rect.z) << what;
        EXPECT_LE(t->fontSize, t->rect.w) << what;
        // A text on a sign lies within the sign's picture (its own object's or its parent's).
        const Transform* up = o->transform().parent();
        const Image* sign = o->get<Image>();
        if (!sign && up) sign = up->object().get<Image>();
        if (!sign) continue;
        EXPECT_LE(std::abs(t->rect.x - sign->rect.x) + t->rect.z / 2, sign->rect.z / 2) << what;
        EXPECT_LE(std::abs(t->rect.y - sign->rect.y) + t->rect.w / 2, sign->rect.w / 2) << what;
    }
    EXPECT_GT(texts, 10);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelSigns,
                         ::testing::Values("nivel1", "nivel2", "nivel3", "nivel4", "nivel5"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace mx::test
