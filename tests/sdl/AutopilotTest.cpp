// The autopilot's choices on a screen without a player and in a crowd: it reads a screen for a
// moment and presses the first button of its list that is on show, and it unleashes the magic
// when viruses close in, once a crowd.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Transform.h"
#include "core/render/View.h"
#include "core/ui/Widgets.h"
#include "platform/autopilot/Autopilot.h"
#include "platform/sdl/InputSink.h"
#include "tests/support/Harness.h"

namespace mx::test {
namespace {

// The clicks the autopilot makes, by object name; the rest of its input is dropped.
struct Clicks final : InputSink {
    std::vector<std::string> got;
    void axis(const std::string&, float) override {}
    void standardAxis(const std::string&, float) override {}
    void press(const std::string&) override {}
    void release(const std::string&) override {}
    void key(const std::string&) override {}
    void click(Button& b) override { got.push_back(b.object().name()); }
    void slide(Slider&, float) override {}
    void type(InputField&, const std::string&) override {}
};

Button& button(World& w, SceneObject& parent, const char* name) {
    SceneObject& o = w.engine.createObject(name, &parent);
    o.add<Image>();
    return o.add<Button>();
}

TEST(Autopilot, ReadsAScreenThenPressesTheFirstListedButtonOnShow) {
    World w;
    SceneObject& canvas = w.object("Canvas");
    canvas.setLayer(kUiLayer);
    button(w, canvas, "Salir");  // not in the list: never pressed
    Button& otra = button(w, canvas, "BotonOtra");
    Button& volver = button(w, canvas, "BotonVolver");
    w.engine.loadTree(canvas);
    Autopilot pilot;
    Clicks clicks;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            pilot.drive(w.engine, clicks);
            w.frames(1);
        }
        return std::exchange(clicks.got, {});
    };
    EXPECT_TRUE(frames(pilot.readFrames - 1).empty()) << "it reads the screen first";
    EXPECT_EQ(frames(1), std::vector<std::string>{"BotonOtra"}) << "the first listed on show";
    // Nothing happened: it tries again after as long, and a button not on show is passed by.
    otra.interactable = false;
    EXPECT_EQ(frames(pilot.readFrames), std::vector<std::string>{"BotonVolver"});
    volver.object().setActive(false);
    EXPECT_TRUE(frames(3 * pilot.readFrames).empty());
    EXPECT_EQ(pilot.pressed(),
              (std::vector<std::string>{"Canvas/BotonOtra", "Canvas/BotonVolver"}));
}

TEST(Autopilot, UnleashesTheMagicOnceACrowdClosesIn) {
    World w;
    SceneObject& player = w.object("Jugador");
    player.setTag("Player");
    SceneObject& hud = w.object("CanvasHud");
    hud.setLayer(kUiLayer);
    Button& magia = button(w, hud, "botonMagia");
    w.engine.loadTree(hud);
    Autopilot pilot;
    std::vector<SceneObject*> viruses;
    for (int i = 0; i < pilot.magicCrowd; ++i) {
        SceneObject& v = w.object("virus" + std::to_string(i));
        v.setTag("enemigo");
        v.transform().setPosition({5.0f + i, 0, 0});  // out of reach
        viruses.push_back(&v);
    }
    Clicks clicks;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            pilot.drive(w.engine, clicks);
            w.frames(1);
        }
        return std::exchange(clicks.got, {});
    };
    EXPECT_TRUE(frames(10).empty()) << "viruses far off are shot, not magicked";
    for (int i = 0; i < pilot.magicCrowd; ++i)
        viruses[i]->transform().setPosition({1.0f, 0.5f * i - 0.5f, 0});
    magia.interactable = false;
    EXPECT_TRUE(frames(10).empty()) << "no magic to use";
    magia.interactable = true;
    EXPECT_EQ(frames(60), std::vector<std::string>{"botonMagia"}) << "one crowd, one use";
}

}  // namespace
}  // namespace mx::test
