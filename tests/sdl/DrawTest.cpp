// SdlRenderer's cheap ways of drawing give the pixels blending would: opaque rows of a
// picture copied plainly, see-through rows and faded pictures blended, invisible items skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRenderer.h"

namespace mx::test {
namespace {

namespace fs = std::filesystem;

struct Px {
    int r, g, b;
};

// A small software picture (a tenth of the canvas) and a renderer drawing into it.
class Drawn : public ::testing::Test {
protected:
    void SetUp() override {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 192, 108, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_NE(surface, nullptr);
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_NE(renderer, nullptr);
        draw = std::make_unique<SdlRenderer>(renderer.get());
        draw->background = {0, 0, 1, 1};  // blue behind everything
    }

    // A 100 by 100 SVG whose top `solidRows` rows are opaque red and the rest see-through.
    SpriteRef picture(const std::string& name, float solidRows) {
        const fs::path dir = fs::path(MX_BINARY_DIR) / "test-data" / "sdl";
        fs::create_directories(dir);
        const fs::path file = dir / (name + ".svg");
        std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                            << "<rect width='100' height='" << solidRows << "' fill='#ff0000'/>"
                            << "</svg>";
        return std::make_shared<Sprite>(Sprite{name, 100, 100, "", file.string()});
    }

    // The picture drawn 100 pixels square in the middle (plus `extra` canvas units).
    static DrawItem item(SpriteRef sprite, float alpha = 1, float extra = 0) {
        DrawItem d;
        d.size = {1000 + extra, 1000 + extra};
        d.color = {1, 1, 1, alpha};
        d.sprite = std::move(sprite);
        return d;
    }

    // The pixel at a canvas point.
    Px at(Vec2 canvas) const {
        const Vec2 p = Viewport::letterbox(192, 108).pixelOf(canvas);
        const auto* px = static_cast<const Uint8*>(surface->pixels) +
                         static_cast<int>(p.y) * surface->pitch + static_cast<int>(p.x) * 4;
        return {px[0], px[1], px[2]};
    }

    void render(const std::vector<DrawItem>& items) {
        draw->draw(items, Viewport::letterbox(192, 108));
        SDL_RenderPresent(renderer.get());
    }

    SurfacePtr surface;
    RendererPtr renderer;
    std::unique_ptr<SdlRenderer> draw;
};

TEST_F(Drawn, OpaqueRowsCoverAndSeeThroughRowsShowWhatIsUnder) {
    struct Case {
        float solidRows;
        float alpha;
        float extra;  // canvas units past 100 pixels: a picture made at a fractional size
        Px top, bottom;
        Px edge{-1, 0, 0};
    };
    const Px red{255, 0, 0}, blue{0, 0, 255}, half{128, 0, 127};
    const Case cases[] = {
        {100, 1, 0, red, red},      // all opaque: one plain copy
        {75, 1, 0, red, blue},      // the see-through quarter still shows the sky
        {75, 1, 6, red, blue},      // at 100.6 pixels: made at 101, stretched to the 100 covered
        {75, 0.5f, 0, half, blue},  // faded: blended, opaque rows too
        {100, 0.5f, 6, half, half},
        {60.5f, 1, 0, red, blue, half},  // a half-covered row between: blended
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        render({item(picture("quad" + std::to_string(n++), c.solidRows), c.alpha, c.extra)});
        if (c.edge.r >= 0) {
            // The half-covered row (at 60 of 100) mixes red into the sky.
            const Px p = at({0, -105});
            EXPECT_NEAR(p.r, c.edge.r, 40);
            EXPECT_NEAR(p.b, c.edge.b, 40);
        }
        for (auto [where, want] :
             {std::pair{Vec2{0, 300}, c.top}, std::pair{Vec2{0, -450}, c.bottom}}) {
            const Px p = at(where);
            EXPECT_NEAR(p.r, want.r, 2) << where.y;
            EXPECT_NEAR(p.g, want.g, 2) << where.y;
            EXPECT_NEAR(p.b, want.b, 2) << where.y;
        }
        // Outside the picture the sky is untouched.
        EXPECT_EQ(at({700, 0}).b, 255);
        EXPECT_EQ(at({700, 0}).r, 0);
    }
}

TEST_F(Drawn, TransparentRectanglesLeaveThePictureAsItIs) {
    DrawItem fade;
    fade.size = {1920, 1080};
    for (float alpha : {0.0f, 0.25f, 1.0f}) {
        fade.color = {1, 1, 1, alpha};
        render({fade});
        EXPECT_NEAR(at({0, 0}).r, alpha * 255, 1) << alpha;
        EXPECT_EQ(at({0, 0}).b, 255) << alpha;
    }
}

TEST_F(Drawn, APictureThatCannotBeDecodedIsDrawnInItsColourAndKeepsNothing) {
    // The decoder keeps memory of an SVG that comes out without a size, and a PNG of huge
    // declared size would take gigabytes: neither is handed to it (the leak check of the
    // sanitized build fails this test otherwise).
    const fs::path dir = fs::path(MX_BINARY_DIR) / "test-data" / "sdl";
    fs::create_directories(dir);
    const std::pair<const char*, std::string> files[] = {
        {"unsized.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect width='5'/></svg>"},
        {"negative.svg", "<svg width='-3' height='4'><rect width='1' height='1'/></svg>"},
        {"huge.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\xff\xff\0\0\xff\xff", 24)},
        {"text.png", "not a picture"},
    };
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name);
        std::ofstream(dir / name, std::ios::binary) << text;
        auto sprite =
            std::make_shared<Sprite>(Sprite{name, 100, 100, "#00ff00", (dir / name).string()});
        render({item(sprite)});
        const Px p = at({0, 0});
        EXPECT_EQ(p.r, 0);
        EXPECT_EQ(p.g, 255);
    }
}

}  // namespace
}  // namespace mx::test
