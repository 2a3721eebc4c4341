// The renderer-neutral draw list: world sprites placed, turned, mirrored and ordered as the
// scene says, and the UI canvas over them with fill amounts and button looks.
#include <gtest/gtest.h>

#include "core/media/Camera.h"
#include "core/media/CameraFollow.h"
#include "core/media/CameraNoise.h"
#include "core/media/ParticleSystem.h"
#include "core/object/Transform.h"
#include "core/render/DrawList.h"
#include "core/render/ParallaxLayer.h"
#include "core/ui/Widgets.h"
#include "tests/support/Harness.h"

namespace mx::test {
namespace {

// Builds small scenes, turns them into a draw list with buildDrawList and checks the items' place,
// size, colour and order, with no window or graphics device involved. A frame is stepped before
// the list is built so that the world has settled; view and pointer state are passed in as
// arguments, so one world can be looked at in several ways. Expected values are in canvas units on
// a 1920 x 1080 screen: at the usual half height of 5, a world unit is 540 / 5 = 108 of them, and
// 100 sprite pixels make one world unit.
SpriteRef sprite(int w, int h) { return std::make_shared<const Sprite>(Sprite{"s", w, h, "", ""}); }

// Gives the object's first item, or null when it is not drawn. The pointer leads into the list, so
// the list must outlive it; with a temporary list it is good only within the same expression.
const DrawItem* itemOf(const std::vector<DrawItem>& list, const SceneObject& o) {
    for (const auto& d : list)
        if (d.object == o.id()) return &d;
    return nullptr;
}

TEST(DrawList, SpritesArePlacedTurnedAndMirroredByTheirTransform) {
    // The fields up to flipField set up the object and its renderer; the rest are what the draw
    // item must show, with the angle in degrees.
    struct Case {
        const char* what;
        Vec3 position, euler, scale;
        bool flipField;
        Vec2 centre, size;
        float angle;
        bool flipX;
    };
    // The view: 5 units up from the centre, so 108 canvas units per world unit.
    const std::vector<Case> cases{
        {"plain", {1, 2, 0}, {0, 0, 0}, {1, 1, 1}, false, {108, 216}, {108, 54}, 0, false},
        {"turned about z", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, false, {0, 0}, {108, 54}, 90, false},
        {"facing left (180 about y)",
         {0, 0, 0},
         {0, 180, 0},
         {1, 1, 1},
         false,
         {0, 0},
         {108, 54},
         0,
         true},
        {"negative x scale", {0, 0, 0}, {0, 0, 0}, {-2, 1, 1}, false, {0, 0}, {216, 54}, 0, true},
        {"flipX on a left-facing one",
         {0, 0, 0},
         {0, 180, 0},
         {1, 1, 1},
         true,
         {0, 0},
         {108, 54},
         0,
         false},
    };
    for (const auto& c : cases) {
        World w;
        SceneObject& o = w.object("o");
        o.transform().setPosition(c.position);
        o.transform().setEulerAngles(c.euler);
        o.transform().setLocalScale(c.scale);
        auto& r = o.add<SpriteRenderer>();
        // 100 x 50 pixels are 1 x 0.5 world units, or 108 x 54 on the canvas. In the first case
        // the position (1, 2) gives the centre (108, 216); an x scale of -2 gives a width of 216
        // and a mirrored picture, never a negative width.
        r.sprite = sprite(100, 50);
        r.flipX = c.flipField;
        w.frames(1);
        const auto list = buildDrawList(w.engine, WorldView{});
        ASSERT_EQ(list.size(), 1u) << c.what;
        EXPECT_NEAR(list[0].centre.x, c.centre.x, 1e-3) << c.what;
        EXPECT_NEAR(list[0].centre.y, c.centre.y, 1e-3) << c.what;
        EXPECT_NEAR(list[0].size.x, c.size.x, 1e-3) << c.what;
        EXPECT_NEAR(list[0].size.y, c.size.y, 1e-3) << c.what;
        // Folds the angle into 0 to 360 before comparing, so that -270 and 90 count as the same
        // turn.
        EXPECT_NEAR(std::fmod(list[0].angle + 360, 360), c.angle, 1e-3) << c.what;
        // A half turn about y and the renderer's own flipX each mirror the picture, so together
        // they cancel out.
        EXPECT_EQ(list[0].flipX, c.flipX) << c.what;
    }
}

TEST(DrawList, WorldInSortingOrderThenCanvasInTreeOrder) {
    World w;
    // Made before "back" on purpose: creation order would give the wrong result, so only
    // sortingOrder can put "back" first.
    SceneObject& front = w.object("front");
    front.add<SpriteRenderer>().sprite = sprite(10, 10);
    front.get<SpriteRenderer>()->sortingOrder = 5;
    SceneObject& back = w.object("back");
    back.add<SpriteRenderer>().sprite = sprite(10, 10);
    back.get<SpriteRenderer>()->sortingOrder = -1;
    SceneObject& far = w.object("far");  // out of view: not drawn
    far.add<SpriteRenderer>().sprite = sprite(10, 10);
    // The view reaches 960 / 108, about 8.9 units, to each side, so x 40 is well outside it.
    far.transform().setPosition({40, 0, 0});
    SceneObject& hud = w.object("hud");
    hud.setLayer(kUiLayer);
    hud.add<Image>();
    SceneObject& hidden = w.object("hidden", &hud);
    hidden.add<Image>();
    // An inactive object gives no item, though it sits between the HUD and its label in the tree.
    hidden.setActive(false);
    SceneObject& label = w.object("label", &hud);
    label.add<Text>().text = "12";
    w.frames(1);
    const auto list = buildDrawList(w.engine, WorldView{});
    std::vector<std::uint64_t> ids;
    for (const auto& d : list) ids.push_back(d.object);
    // The exact list is compared, so this also proves that "far" and "hidden" are missing.
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{back.id(), front.id(), hud.id(), label.id()}));
    EXPECT_FALSE(list[1].ui);
    EXPECT_TRUE(list[2].ui);
    EXPECT_EQ(list[3].kind, DrawItem::Kind::Text);
}

TEST(DrawList, ParallaxLayersScrollByWhatTheyDoNotFollowAndRepeatAcrossTheScreen) {
    World w;
    // 4 units wide (432 canvas units at 108 a unit), standing at x 2.
    auto layer = [&](const char* name, float follow, bool repeat) -> SceneObject& {
        SceneObject& o = w.object(name);
        o.transform().setPosition({2, 0, 0});
        o.add<SpriteRenderer>().sprite = sprite(400, 100);
        auto& l = o.add<ParallaxLayer>();
        // The share of the view's movement that the layer goes along with: 0 is fixed in the
        // world, 1 is fixed on the screen.
        l.follow = follow;
        l.repeat = repeat;
        return o;
    };
    SceneObject& ground = layer("ground", 0, false);
    SceneObject& hills = layer("hills", 0.5f, false);
    SceneObject& sky = layer("sky", 1, false);
    SceneObject& trees = layer("trees", 0.25f, true);
    w.frames(1);
    // Builds a new list for each view without stepping a frame: the scroll depends on the view
    // passed in, not on stored state. A repeated layer gives one centre per copy.
    auto centres = [&](const SceneObject& o, float viewX) {
        WorldView v;
        v.centre = {viewX, 0};
        std::vector<float> xs;
        for (const auto& d : buildDrawList(w.engine, v))
            if (d.object == o.id()) xs.push_back(d.centre.x);
        return xs;
    };
    // With the view where the layers stand, each is drawn there, whatever it follows.
    for (const SceneObject* o : {&ground, &hills, &sky})
        EXPECT_EQ(centres(*o, 2), (std::vector<float>{0})) << o->name();
    // The view 4 units on: the ground goes 4 units left, the hills 2, the sky none.
    EXPECT_EQ(centres(ground, 6), (std::vector<float>{-432}));
    // Of the view's 4 units the hills follow 2, so they fall back by the other 2: 2 x 108 = 216 to
    // the left.
    EXPECT_EQ(centres(hills, 6), (std::vector<float>{-216}));
    EXPECT_EQ(centres(sky, 6), (std::vector<float>{0}));
    // Repeated one width apart, covering the 1920-unit screen edge to edge and no more, however
    // far the view goes.
    for (const float viewX : {2.0f, 6.0f, 130.0f, -57.5f}) {
        const auto xs = centres(trees, viewX);
        // 1920 / 432 is about 4.4, so fewer than five copies cannot cover the screen.
        ASSERT_GE(xs.size(), 5u) << viewX;
        // Half a copy is 216 wide and the screen ends at -960 and 960. The outer edges of the
        // first and last copies must reach those ends while their inner edges stay inside, so no
        // copy lies wholly off the screen.
        EXPECT_LE(xs.front() - 216, -960) << viewX;
        EXPECT_GT(xs.front() + 216, -960) << viewX;
        EXPECT_GE(xs.back() + 216, 960) << viewX;
        EXPECT_LT(xs.back() - 216, 960) << viewX;
        // Equal steps of one width mean neither gaps nor overlaps between copies.
        for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 432, 1e-2f);
    }
}

TEST(DrawList, ImagesFillFromTheLeft) {
    World w;
    SceneObject& bar = w.object("bar");
    bar.setLayer(kUiLayer);
    Image& img = bar.add<Image>();
    // A rect is centre x, centre y, width and height, so this bar spans -100 to 300. A quarter of
    // it is 100 wide, from -100 to 0, which puts the centre at -50.
    img.rect = {100, 0, 400, 20};
    img.setFillAmount(0.25f);
    w.frames(1);
    const auto list = buildDrawList(w.engine, WorldView{});
    const DrawItem* d = itemOf(list, bar);
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(d->size.x, 100);
    EXPECT_FLOAT_EQ(d->centre.x, -50);  // the left edge stays at -100
    // The texture is cut at the same quarter, so the picture is cropped and not squeezed.
    EXPECT_FLOAT_EQ(d->uv.z, 0.25f);
    img.setFillAmount(0);
    // An empty bar gives no item at all, rather than one of zero width.
    EXPECT_EQ(itemOf(buildDrawList(w.engine, WorldView{}), bar), nullptr);
}

TEST(DrawList, AButtonLooksDifferentUnderThePointerFocusedHeldAndDisabled) {
    World w;
    SceneObject& button = w.object("button");
    button.setLayer(kUiLayer);
    Image& img = button.add<Image>();
    img.setColor({0.8f, 0.4f, 0.2f, 1});
    img.rect = {100, 50, 400, 100};
    Button& b = button.add<Button>();
    SceneObject& label = w.object("label", &button);
    Text& t = label.add<Text>();
    t.text = "Play";
    t.fontSize = 40;
    // Centred at y 60, ten above the button's centre, so that the label's move can be seen when
    // the button is scaled.
    t.rect = {100, 60, 300, 60};
    w.frames(1);

    // Separate bits, so a case can combine states with | and test each one with &.
    enum Flags { kHover = 1, kFocus = 2, kPress = 4, kOff = 8 };
    struct Case {
        const char* what;
        int flags;
        Color color;
        float scale;
        bool framed;
    };
    const Color base{0.8f, 0.4f, 0.2f, 1};
    // Lightening moves each channel part of the way to 1: red has 0.2 left to go, green 0.6 and
    // blue 0.8, and each covers the hoverLighten share of that.
    const Color lighter{0.8f + 0.2f * b.hoverLighten, 0.4f + 0.6f * b.hoverLighten,
                        0.2f + 0.8f * b.hoverLighten, 1};
    // The cases also fix which look wins: disabled beats held, and held beats hover. Focus changes
    // neither colour nor size and only adds the frame.
    const Case cases[] = {
        {"normal", 0, base, 1, false},
        {"under the pointer", kHover, lighter, b.hoverScale, false},
        {"focused", kFocus, base, 1, true},
        {"focused and under the pointer", kFocus | kHover, lighter, b.hoverScale, true},
        {"held", kPress, base * b.pressedTint, b.pressedScale, false},
        {"held under the pointer", kPress | kHover, base * b.pressedTint, b.pressedScale, false},
        {"disabled, pointed at and held", kOff | kHover | kPress, base * b.disabledTint, 1, false},
    };
    for (const Case& c : cases) {
        // Set on the same button for each case and seen at once: the list is built from the
        // current state, with no frame in between.
        b.interactable = !(c.flags & kOff);
        // Made afresh in each round so that no hover, focus or press carries over from the case
        // before.
        UiState u;
        if (c.flags & kHover) u.hovered = button.id();
        if (c.flags & kFocus) u.selected = button.id();
        if (c.flags & kPress) u.pressed = button.id();
        const auto list = buildDrawList(w.engine, WorldView{}, u);
        const DrawItem* pic = itemOf(list, button);
        const DrawItem* text = itemOf(list, label);
        // Both items are dereferenced below, so the test has to stop here if either is missing.
        ASSERT_TRUE(pic && text) << c.what;
        EXPECT_NEAR(pic->color.r, c.color.r, 1e-5) << c.what;
        EXPECT_NEAR(pic->color.g, c.color.g, 1e-5) << c.what;
        EXPECT_NEAR(pic->color.b, c.color.b, 1e-5) << c.what;
        EXPECT_NEAR(pic->color.a, c.color.a, 1e-5) << c.what;
        // The picture swells or shrinks about its centre, its label with it.
        EXPECT_EQ(pic->centre, Vec2(100, 50)) << c.what;
        EXPECT_NEAR(pic->size.x, 400 * c.scale, 1e-3) << c.what;
        EXPECT_NEAR(pic->size.y, 100 * c.scale, 1e-3) << c.what;
        EXPECT_NEAR(text->fontSize, 40 * c.scale, 1e-3) << c.what;
        EXPECT_NEAR(text->size.x, 300 * c.scale, 1e-3) << c.what;
        // The label scales about the button's centre at 50 and not its own, so its offset of 10
        // scales too: at a scale of 1.5 it would sit at 65.
        EXPECT_NEAR(text->centre.y, 50 + 10 * c.scale, 1e-3) << c.what;
        int bars = 0;
        // Adds 1 for each item that belongs to the button and has the focus colour; a frame is
        // four bars, one for each side.
        for (const auto& d : list) bars += d.object == button.id() && d.color == kFocusColor;
        EXPECT_EQ(bars, c.framed ? 4 : 0) << c.what;
    }
    // The looks are the button's own data.
    b.interactable = true;
    b.hoverScale = 1.5f;
    UiState u;
    u.hovered = button.id();
    // 400 x 1.5 = 600, which shows that the scale is read from the button and not from a constant.
    EXPECT_NEAR(itemOf(buildDrawList(w.engine, WorldView{}, u), button)->size.x, 600, 1e-3);
}

TEST(DrawList, TheFocusedWidgetIsFramedOutsideItsBox) {
    World w;
    SceneObject& button = w.object("button");
    button.setLayer(kUiLayer);
    button.add<Image>().rect = {100, 50, 400, 100};
    button.add<Button>();
    w.frames(1);
    // Picks out the frame's bars by owner, missing sprite and colour, and packs each as centre x,
    // centre y, width, height.
    auto frame = [&](const UiState& u) {
        std::vector<glm::vec4> bars;
        for (const auto& d : buildDrawList(w.engine, WorldView{}, u))
            if (d.object == button.id() && !d.sprite && d.color == kFocusColor)
                bars.push_back({d.centre.x, d.centre.y, d.size.x, d.size.y});
        return bars;
    };
    EXPECT_TRUE(frame({}).empty()) << "no focus, no frame";
    UiState u;
    u.selected = button.id();
    // The distance from the box's edge to the outer edge of a bar. A bar's centre lies half a
    // thickness further in: the box's top is at 100, so the top bar is centred at 100 + reach - t
    // / 2, which leaves kFocusGap clear below it.
    const float reach = kFocusGap + kFocusThickness;
    const float t = kFocusThickness;
    // Top, bottom, left, right: each clear of the 400 x 100 box around (100, 50).
    EXPECT_EQ(frame(u),
              (std::vector<glm::vec4>{{100, 50 + 50 + reach - t / 2, 400 + 2 * reach, t},
                                      {100, 50 - 50 - reach + t / 2, 400 + 2 * reach, t},
                                      {100 - 200 - reach + t / 2, 50, t, 100 + 2 * reach},
                                      {100 + 200 + reach - t / 2, 50, t, 100 + 2 * reach}}));
}

TEST(DrawList, ACanvasInTheWorldSitsOnItsObject) {
    World w;
    SceneObject& virus = w.object("virus");
    virus.transform().setPosition({2, 1, 0});
    SceneObject& bar = w.object("barra", &virus);
    // No UI layer is set here, unlike in the tests above, and that makes this image part of the
    // world.
    bar.transform().setLocalPosition({0, 0.8f, 0});
    bar.add<Image>().rect = {0, 0, 100, 12};
    w.frames(1);
    // The bar stands at (2, 1.8) in the world, 1 across and 1.8 up from the view's centre at (1,
    // 0), hence (108, 194.4). Its height of 12 is 0.12 world units, or 12.96 on the canvas.
    const auto list = buildDrawList(w.engine, WorldView{{1, 0}, 5});
    // Only the bar is drawn, as the virus carries no sprite.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(list[0].ui);
    EXPECT_NEAR(list[0].centre.x, 108, 1e-3);  // one unit right of the view's centre
    EXPECT_NEAR(list[0].centre.y, 1.8f * 108, 1e-3);
    EXPECT_NEAR(list[0].size.x, 108, 1e-3);  // 100 canvas units are one world unit
    EXPECT_NEAR(list[0].size.y, 12.96f, 1e-3);
}

TEST(DrawList, ParticlesOnTheScreensCanvasAreDrawnInCanvasUnitsAmongItsWidgets) {
    World w;
    SceneObject& canvas = w.object("Canvas");
    // Set on the root alone; the particles of its child must still come out as UI items.
    canvas.setLayer(kUiLayer);
    SceneObject& back = w.object("Fondo", &canvas);
    back.add<Image>().rect = {0, 0, 1920, 1080};
    SceneObject& confetti = w.object("Confeti", &canvas);
    // Under the screen's canvas a position counts in canvas units, so this is 500 above the centre
    // and not 500 world units.
    confetti.transform().setPosition({0, 500, 0});
    confetti.add<SpriteRenderer>().sprite = sprite(24, 14);
    ParticleSystem& ps = confetti.add<ParticleSystem>();
    ps.count = 6;
    // With no speed of their own the particles move by velocity alone, which makes their height at
    // a given time exact.
    ps.speed = 0;
    ps.lifetime = 2;
    // 1000 wide around the object, which is why x is held to within 500 of the centre below.
    ps.area = {1000, 0};
    ps.velocity = {0, -100};
    ps.size = {30, 20};
    ps.spin = 90;
    ps.fade = false;
    ps.colors = {{1, 0, 0, 1}};
    SceneObject& button = w.object("Boton", &canvas);
    button.add<Image>().rect = {0, -400, 400, 100};
    w.frames(1);
    ps.play();
    // Half a second at 100 units a second brings them from 500 down to 450, and with a lifetime of
    // 2 s all six are still alive.
    w.frames(30);
    const auto list = buildDrawList(w.engine, WorldView{});
    std::vector<std::size_t> at;
    std::size_t backAt = 0, buttonAt = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DrawItem& d = list[i];
        if (d.object == back.id()) backAt = i;
        if (d.object == button.id()) buttonAt = i;
        if (d.object != confetti.id()) continue;
        // Indices are gathered in rising order, so checking the first against the back image and
        // the last against the button covers the ones between.
        at.push_back(i);
        EXPECT_TRUE(d.ui);
        EXPECT_NEAR(d.centre.y, 450, 1e-2) << "100 canvas units a second down from 500";
        EXPECT_LE(std::abs(d.centre.x), 500);
        // The width must be exact, but the height has only an upper limit, as a spinning piece may
        // be drawn flatter.
        EXPECT_FLOAT_EQ(d.size.x, 30);
        EXPECT_LE(d.size.y, 20);
        EXPECT_EQ(d.color, (Color{1, 0, 0, 1})) << "its colour, whole: it does not fade";
    }
    ASSERT_EQ(at.size(), 6u);
    EXPECT_GT(at.front(), backAt) << "over what comes before it in the tree";
    EXPECT_LT(at.back(), buttonAt) << "under what comes after";
}

TEST(View, TheMainCameraFollowsThePlayerAcrossAndParticlesAreDrawn) {
    World w;
    SceneObject& player = w.object("player");
    player.setTag("Player");
    player.transform().setPosition({7, 3, 0});
    SceneObject& rig = w.object("rig");
    // The rig does the following and the camera is its child, so the view moves across with the
    // player while the rig's own height stays at 0.
    rig.add<CameraFollow>();
    SceneObject& cam = w.object("cam", &rig);
    cam.setTag("MainCamera");
    cam.add<Camera>().orthographicSize = 4;
    SceneObject& sparks = w.object("sparks");
    ParticleSystem& ps = sparks.add<ParticleSystem>();
    ps.count = 5;
    w.frames(1);
    CameraView view;
    // Kept for the particle check at the end, which draws with this first view, centred on x 7,
    // and not with the later ones.
    WorldView v = view.view(w.engine);
    EXPECT_EQ(v.centre, Vec2(7, 0)) << "across with the player, at its own height";
    EXPECT_EQ(v.halfHeight, 4);
    player.transform().setPosition({-2, 0, 0});
    w.frames(1);
    EXPECT_EQ(view.view(w.engine).centre, Vec2(-2, 0));
    // The rig's noise shakes the view, by up to its amplitude, and only while it is on.
    CameraNoise& noise = cam.add<CameraNoise>();
    noise.amplitudeGain = 0.5f;
    // The largest shift seen. A single frame may fall close to zero, so the test asks that at
    // least one of 30 exceeds 0.1.
    float most = 0;
    for (int i = 0; i < 30; ++i) {
        w.frames(1);
        // The player stands still at x -2, so anything left after subtracting the resting centre
        // is the noise.
        const Vec2 off = view.view(w.engine).centre - Vec2(-2, 0);
        most = std::max(most, glm::length(off));
        // The small extra allows for float rounding at the full amplitude.
        EXPECT_LE(std::abs(off.x), 0.5f + 1e-4f);
    }
    EXPECT_GT(most, 0.1f);
    // No frame is stepped after this, so the shake must end as soon as the gain is zero and leave
    // no offset behind.
    noise.amplitudeGain = 0;
    EXPECT_EQ(view.view(w.engine).centre, Vec2(-2, 0));
    // Without a camera the view follows the player by itself.
    cam.setActive(false);
    // The half height goes back to 5, so the inactive camera's 4 no longer counts.
    EXPECT_EQ(view.view(w.engine).halfHeight, 5);

    ps.play();
    w.frames(1);
    const auto list = buildDrawList(w.engine, v);
    int drawn = 0;
    // Each particle is an item of its own under the system's object, so the sum must equal
    // ps.count.
    for (const auto& d : list) drawn += d.object == sparks.id();
    EXPECT_EQ(drawn, 5);
    for (const auto& d : list) {
        if (d.object == sparks.id()) {
            // Fading is left at its default here, so a single frame of age already lowers the
            // alpha.
            EXPECT_LT(d.color.a, 1) << "fading with age";
        }
    }
}

}  // namespace
}  // namespace mx::test
