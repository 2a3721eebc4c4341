// The level overview: the whole width in strips one under the other, each object where it
// stands with its name by it, the sensor zones tinted, the screen's canvas left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/media/Screen.h"
#include "core/object/EngineComponents.h"
#include "core/physics/BoxCollider.h"
#include "core/render/View.h"
#include "core/ui/Widgets.h"
#include "platform/sdl/Overview.h"
#include "tests/support/Harness.h"
#include "world/levelManager.h"

namespace mx::test {
namespace {

/// Keeps the picture it is given instead of encoding it.
struct Keeper final : ImageEncoder {
    Picture picture;
    std::vector<std::uint8_t> encodePng(const Picture& p, bool) override {
        picture = p;
        return {1};
    }
};

struct Found {
    int n = 0, x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1;
    [[nodiscard]] float cx() const { return (x0 + x1) / 2.0f; }
};

template <class F>
Found find(const Picture& p, F test) {
    Found f;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const std::uint8_t* c = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
            if (!test(c[0], c[1], c[2])) continue;
            ++f.n;
            f.x0 = std::min(f.x0, x);
            f.x1 = std::max(f.x1, x);
            f.y0 = std::min(f.y0, y);
            f.y1 = std::max(f.y1, y);
        }
    return f;
}

std::string outFile() {
    const auto dir = std::filesystem::path(MX_BINARY_DIR) / "test-data" / "overview";
    std::filesystem::create_directories(dir);
    return (dir / "level.png").string();
}

/// A level 100 units wide (ground from -50 to 50): a blue crate at x -40, a red one at 40, a
/// sensor zone at 0, a full-screen green panel on the screen's canvas and a manager with no
/// place in the world.
struct Level {
    World w;
    Level() {
        w.engine.assets().addSprite({"rojo", 100, 100, "#ff0000"});
        w.engine.assets().addSprite({"azul", 100, 100, "#0000ff"});
        SceneObject& suelo = w.object("Suelo");
        auto& box = suelo.add<BoxCollider>();
        box.setSize({100, 1});
        box.setOffset({0, -4});
        crate("CajaAzul", "azul", -40);
        crate("CajaRoja", "rojo", 40);
        SceneObject& zona = w.object("Zona");
        zona.add<BoxCollider>().setSensor(true);
        zona.get<BoxCollider>()->setSize({4, 6});
        SceneObject& hud = w.object("CanvasHud");
        hud.setLayer(kUiLayer);
        Image& panel = hud.add<Image>();
        panel.setColor({0, 1, 0, 1});
        panel.rect = {0, 0, 1920, 1080};
        w.object("Gestor").add<levelManager>();
        w.frames(1);
    }
    void crate(const char* name, const char* sprite, float x) {
        SceneObject& o = w.object(name);
        o.transform().setPosition({x, 0, 0});
        o.add<SpriteRenderer>().sprite = w.engine.assets().sprite(sprite);
    }
};

TEST(Overview, DrawsTheWholeWidthInStripsWithZonesAndNamesAndWithoutTheScreenCanvas) {
    Level level;
    Keeper png;
    std::string error;
    const std::string file = outFile();
    ASSERT_TRUE(writeOverview(level.w.engine, png, file, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(file));
    const Picture& p = png.picture;
    // 102 units with the margins: two strips of 60 units at 40 pixels a unit.
    ASSERT_EQ(p.width, 2400);
    const Found blue = find(p, [](int r, int g, int b) { return r == 0 && g == 0 && b == 255; });
    const Found red = find(p, [](int r, int g, int b) { return r == 255 && g == 0 && b == 0; });
    ASSERT_GT(blue.n, 0);
    ASSERT_GT(red.n, 0);
    // Each crate a unit (40 pixels) wide at its place in its strip: the blue one 11 units
    // into the first strip (from -51), the red one 31 units into the second (from 9).
    EXPECT_NEAR(blue.cx(), 11 * 40, 2);
    EXPECT_NEAR(red.cx(), 31 * 40, 2);
    EXPECT_NEAR(blue.x1 - blue.x0 + 1, 40, 2);
    EXPECT_LT(blue.y1, p.height / 2) << "the first strip on top";
    EXPECT_GT(red.y0, p.height / 2) << "the second strip under it";
    EXPECT_EQ(find(p, [](int r, int g, int b) { return r == 0 && g == 255 && b == 0; }).n, 0)
        << "the HUD is not part of the level";
    // The sensor zone is tinted towards yellow over the sky, in the first strip at x 0.
    const std::uint8_t* sky = &p.rgba[(static_cast<std::size_t>(blue.y0) * p.width + 100) * 4];
    const std::uint8_t* zone = &p.rgba[(static_cast<std::size_t>(blue.y0) * p.width + 51 * 40) * 4];
    EXPECT_GT(zone[0], sky[0]);
    EXPECT_LT(zone[2], sky[2]);
    // The crate's name in a dark box by it (the strips' headings and the list of the
    // manager below them are far off).
    int dark = 0;
    for (int y = std::max(0, red.y0 - 30); y <= std::min(p.height - 1, red.y1 + 30); ++y)
        for (int x = red.x0 - 40; x <= red.x1 + 40; ++x) {
            const std::uint8_t* c = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
            if (c[0] + c[1] + c[2] < 240) ++dark;  // the box over the sky or the crate
        }
    EXPECT_GT(dark, 200);
}

TEST(Overview, ASceneWithNothingInTheWorldIsRefused) {
    World w;
    w.object("Gestor").add<levelManager>();
    w.frames(1);
    Keeper png;
    std::string error;
    EXPECT_FALSE(writeOverview(w.engine, png, outFile(), error));
    EXPECT_NE(error.find("nothing"), std::string::npos);
    EXPECT_TRUE(png.picture.empty());
}

}  // namespace
}  // namespace mx::test
