// Labels fit their boxes: the wrapping and shrinking rules on a font of known widths, and every
// text of every bundled scene, in English and in Spanish, as the front end lays it out at
// 1280x720 and at a phone's 915x412.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "core/ui/Widgets.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/TextFit.h"
#include "tests/sdl/LevelRun.h"

namespace mx::test {
namespace {

namespace fs = std::filesystem;

// Every character half the font size wide; lines as high as the size.
const TextMeasure kEven{
    [](const std::string& line, int px) { return static_cast<int>(line.size()) * px / 2; },
    [](int px) { return px; }};

TEST(TextFit, OneLineElseWrappedElseSmallerDownToTheFloor) {
    struct Case {
        const char* text;
        float boxW, boxH;
        int asked;
        int pixels;
        std::vector<std::string> lines;
        bool fits;
    };
    const Case cases[] = {
        {"abcd efgh", 100, 20, 20, 20, {"abcd efgh"}, true},    // 90 wide: as it is
        {"abcd efgh", 60, 40, 20, 20, {"abcd", "efgh"}, true},  // two lines fit the height
        {"abcd efgh", 60, 20, 20, 13, {"abcd efgh"}, true},     // one line, smaller
        {"abcdefghijklmnop", 40, 20, 20, 10, {"abcdefghijklmnop"}, false},  // floor: half
        {"ab\ncd", 100, 40, 20, 20, {"ab", "cd"}, true},                    // its own breaks kept
        {"abcd efgh", 60, 10, 20, 13, {"abcd efgh"}, true},  // a low box: one line's height
    };
    for (const Case& c : cases) {
        const FittedText f = fitText(c.text, c.boxW, c.boxH, c.asked, kEven);
        EXPECT_EQ(f.pixels, c.pixels) << c.text << " in " << c.boxW << "x" << c.boxH;
        EXPECT_EQ(f.lines, c.lines) << c.text;
        EXPECT_EQ(f.fits, c.fits) << c.text;
        if (f.fits) {
            EXPECT_LE(f.width, c.boxW) << c.text;
        }
    }
}

// The bundled scenes, as the data check finds them: every .json in scenes/.
std::vector<std::string> bundledScenes() {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(fs::path(MX_DATA_DIR) / "scenes"))
        if (e.is_regular_file() && e.path().extension() == ".json" &&
            e.path().filename() != "build.json")
            files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(TextFit, EveryTextOfEveryBundledSceneFitsItsBoxInBothLanguages) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(soft, nullptr) << SDL_GetError();
    if (!TTF_WasInit()) TTF_Init();
    std::map<int, TTF_Font*> fonts;
    auto font = [&fonts](int px) {
        TTF_Font*& f = fonts[px];
        if (!f) f = TTF_OpenFont(defaultFontFile().c_str(), px);
        return f;
    };
    {
        SdlRenderer renderer(soft);
        const Viewport views[] = {Viewport::letterbox(1280, 720), Viewport::letterbox(915, 412)};
        int texts = 0;
        const std::vector<std::string> scenes = bundledScenes();
        ASSERT_GT(scenes.size(), 10u);
        for (const std::string& scene : scenes)
            for (const char* language : {"English", "Spanish"}) {
                RunOptions o = levelOptions(2, scene);
                o.language = language;
                std::ostringstream out, err;
                HeadlessRun run(o, out, err);
                ASSERT_EQ(run.prepare(), kExitOk) << scene << ": " << err.str();
                ASSERT_EQ(run.run(), kExitOk) << scene << ": " << err.str();
                // Inactive objects too: the other language's, the panels not open yet.
                for (SceneObject* obj : run.engine().objects())
                    for (const Text* t : obj->getAll<Text>()) {
                        if (t->text.empty()) continue;
                        ++texts;
                        DrawItem d;
                        d.kind = DrawItem::Kind::Text;
                        d.text = t->text;
                        d.fontSize = static_cast<float>(t->fontSize);
                        d.size = {t->rect.z, t->rect.w};
                        for (const Viewport& v : views) {
                            const FittedText f = renderer.layoutOf(d, v);
                            // Measured again here with the font drawn with, not taken on trust.
                            const int asked = static_cast<int>(std::lround(d.fontSize * v.scale()));
                            int widest = 0;
                            for (const std::string& line : f.lines) {
                                int w = 0, h = 0;
                                TTF_SizeUTF8(font(f.pixels), line.c_str(), &w, &h);
                                widest = std::max(widest, w);
                            }
                            const float boxW = t->rect.z * v.scale(), boxH = t->rect.w * v.scale();
                            const int tall =
                                static_cast<int>(f.lines.size()) * TTF_FontHeight(font(f.pixels));
                            const bool fits =
                                static_cast<float>(widest) <= boxW &&
                                static_cast<float>(tall) <=
                                    std::max(boxH,
                                             static_cast<float>(TTF_FontHeight(font(asked)))) &&
                                static_cast<float>(f.pixels) >=
                                    std::min(static_cast<float>(asked),
                                             std::max<float>(kSmallestTextPixels,
                                                             asked * kSmallestTextShare));
                            EXPECT_TRUE(fits)
                                << fs::path(scene).filename().string() << " (" << language << ") "
                                << obj->path() << ": \"" << t->text << "\" at " << v.w << "x" << v.h
                                << " in " << f.lines.size() << " line(s), " << f.width << "x"
                                << f.height << " px for " << t->rect.z * v.scale() << "x"
                                << t->rect.w * v.scale();
                        }
                    }
            }
        EXPECT_GT(texts, 100);
    }
    for (auto& [px, f] : fonts)
        if (f) TTF_CloseFont(f);
    SDL_DestroyRenderer(soft);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace mx::test
