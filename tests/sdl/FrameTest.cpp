// A frame of the first level drawn headless with SDL's software renderer: the world is there,
// and the HUD's health bar, lives and points are where the scene puts them and follow the game.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <tuple>

#include "platform/desktop/DesktopAds.h"
#include "platform/png/LibPngEncoder.h"
#include "platform/sdl/FrameDrawer.h"
#include "platform/sdl/SdlHandles.h"
#include "player/jugadorEstado.h"
#include "tests/sdl/LevelRun.h"

namespace mx::test {
namespace {

// A colour counts by how far its channel leads the others, not by an exact value, so shaded or
// blended pixels still pass. White and grey have no leading channel and are neither green nor red.
bool green(Rgba p) { return p.g > p.r + 60 && p.g > p.b + 40; }
bool red(Rgba p) { return p.r > p.g + 80 && p.r > p.b + 40; }
bool white(Rgba p) { return p.r > 235 && p.g > 235 && p.b > 235; }

// Each test gets its own run of the level, so damage or points set in one don't reach the next. A
// failed ASSERT in SetUp keeps the test body from running, so the bodies can use the run and the
// screen unchecked.
class LevelFrame : public ::testing::Test {
protected:
    void SetUp() override {
        std::ostringstream out, err;
        run = std::make_unique<HeadlessRun>(levelOptions(0), out, err);
        ASSERT_EQ(run->prepare(), kExitOk) << err.str();
        ASSERT_EQ(run->run(), kExitOk) << err.str();
        run->engine().frame(1.0f / 60);
        screenHolder = std::make_unique<OffscreenScreen>(run->engine(), 1280, 720);
    }
    Engine& engine() { return run->engine(); }
    jugadorEstado& player() { return *engine().find("Jugador")->get<jugadorEstado>(); }

    // The screen is built on the run's engine and must not outlive it: members are destroyed in
    // reverse order, so keep it declared after the run.
    std::unique_ptr<HeadlessRun> run;
    std::unique_ptr<OffscreenScreen> screenHolder;
    OffscreenScreen& screen() { return *screenHolder; }
};

TEST_F(LevelFrame, IsNotBlankAndShowsTheHudWhereItBelongs) {
    screen().render();
    // Not one flat colour: count the distinct colours of a coarse grid.
    std::set<std::tuple<int, int, int>> colours;
    // 27 rows of 48 points, all inside the 1920 by 1080 canvas.
    for (float y = -520; y <= 520; y += 40)
        for (float x = -940; x <= 940; x += 40) {
            const Rgba p = pixelAt(screen(), {x, y});
            // Sixteen shades of a channel fall into one step (192 to 207 all give 12), so a faint
            // gradient adds few colours to the count.
            colours.insert({p.r / 16, p.g / 16, p.b / 16});
        }
    EXPECT_GT(colours.size(), 12u);

    // Health bar top left, full; three hearts below it; the points at the top centre.
    EXPECT_TRUE(green(pixelAt(screen(), {-820, 470})));
    EXPECT_TRUE(green(pixelAt(screen(), {-560, 470})));
    for (float x : {-875.0f, -820.0f, -765.0f}) EXPECT_TRUE(red(pixelAt(screen(), {x, 400}))) << x;
    EXPECT_GT(countIn(screen(), {0, 470, 120, 70}, white), 20);
}

TEST_F(LevelFrame, HudFollowsHealthLivesAndPoints) {
    screen().render();
    // Counted in the same wide box as after the change; the narrow one of the test above would cut
    // off a six-digit number.
    const int digitsBefore = countIn(screen(), {0, 470, 480, 70}, white);

    player().RecibeDamage(50);
    player().puntos = 123450;
    player().RedibujarMonedas();
    engine().frame(1.0f / 60);
    screen().render();
    // The bar is centred near x = -700, so these two points lie one in each half.
    EXPECT_TRUE(green(pixelAt(screen(), {-820, 470}))) << "half the bar is left";
    EXPECT_FALSE(green(pixelAt(screen(), {-560, 470}))) << "the right half is gone";
    EXPECT_GT(countIn(screen(), {0, 470, 480, 70}, white), 3 * digitsBefore)
        << "six digits, not one";

    // 50 and 60 make 110, more than the full bar that the first hit halved.
    player().RecibeDamage(60);  // a life lost: its heart goes
    engine().frame(1.0f / 60);
    screen().render();
    int hearts = 0;
    // Each red point adds one, so this checks how many hearts remain, not which one went.
    for (float x : {-875.0f, -820.0f, -765.0f}) hearts += red(pixelAt(screen(), {x, 400}));
    EXPECT_EQ(hearts, 2);
}

TEST_F(LevelFrame, ScreenshotIsAPngOfTheFrameAsDrawn) {
    const std::string file = std::string(MX_BINARY_DIR) + "/level-frame.png";
    // A picture left by an earlier run would otherwise pass for this one's.
    std::remove(file.c_str());
    LibPngEncoder png;
    std::string error;
    ASSERT_TRUE(saveScreenshot(screen(), png, file, error)) << error;
    std::ifstream in(file, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    // A PNG starts with the byte 0x89 before its letters. The zeroed buffer makes a file that is
    // too short compare unequal.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    // Read back, it is the frame: the health bar where the scene puts it.
    SurfacePtr back(IMG_Load(file.c_str()));
    ASSERT_NE(back, nullptr);
    // In RGBA32 the bytes lie in the order r, g, b, a whatever format the loader chose. At
    // 1280x720 the point falls at about pixel (93, 46), so 46 rows of `pitch` bytes plus 93 * 4.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(back.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const Vec2 p = screen().viewport().pixelOf({-820, 470});
    const auto* px = static_cast<const Uint8*>(rgba->pixels) + static_cast<int>(p.y) * rgba->pitch +
                     static_cast<int>(p.x) * 4;
    EXPECT_TRUE(green({px[0], px[1], px[2], px[3]}));
}

}  // namespace
}  // namespace mx::test

namespace mx::test {
namespace {

TEST(AdvertOverlay, TheDesktopStandInIsDrawnOverTheGameWhileItShowsInTheSystemLanguage) {
    for (const char* language : {"English", "Spanish"}) {
        Engine engine;
        auto platform = std::make_unique<ScriptedPlatform>();
        platform->languageValue = language;
        engine.setPlatform(std::move(platform));
        auto ads = std::make_unique<DesktopAds>();
        // The engine takes ownership below; this reference still reaches the same object, for
        // initialize and tick.
        DesktopAds& desktop = *ads;
        engine.setAds(std::move(ads));
        desktop.initialize("123", true);
        // Every item adds a "|", even one without text, so an empty result means nothing is drawn
        // at all, and "|Advert|" matches only an item whose whole text is that word.
        auto texts = [&] {
            std::vector<DrawItem> items;
            appendAdvert(engine, items);
            std::string all;
            for (const auto& d : items) all += d.text + "|";
            return all;
        };
        const bool es = std::string(language) == "Spanish";
        EXPECT_EQ(texts(), "");
        engine.ads().show();
        EXPECT_NE(texts().find(es ? "|Anuncio|(en lugar" : "|Advert|(a stand-in"),
                  std::string::npos)
            << texts();
        // One tick of the full length ends the advert; no engine frame is needed between.
        desktop.tick(DesktopAds::kInterstitialSeconds);
        EXPECT_EQ(texts(), "");
        engine.ads().show("rewardedVideo", [](ShowResult) {});
        EXPECT_NE(texts().find(es ? "Vídeo con recompensa|" : "Rewarded video|"), std::string::npos)
            << texts();
        EXPECT_NE(texts().find(es ? "(Escape o un clic" : "(Escape or click"), std::string::npos);
    }
}

}  // namespace
}  // namespace mx::test
