// Labels whose numbers count up and pictures that pulse: what the draw list shows over real
// time, while the labels keep the text the game wrote.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/render/DrawList.h"
#include "core/ui/CountUp.h"
#include "core/ui/Pulse.h"
#include "core/ui/Widgets.h"
#include "tests/support/Harness.h"

namespace mx::test {
namespace {

const DrawItem* itemOf(const std::vector<DrawItem>& list, const SceneObject& o) {
    for (const auto& d : list)
        if (d.object == o.id()) return &d;
    return nullptr;
}

struct Counter {
    World w;
    SceneObject& o = w.object("Puntos");
    Text& text = o.add<Text>();
    CountUp& count = o.add<CountUp>();
    Counter() { o.setLayer(kUiLayer); }
    [[nodiscard]] std::string drawn() {
        const auto list = buildDrawList(w.engine, WorldView{});
        const DrawItem* d = itemOf(list, o);
        return d ? d->text : "<not drawn>";
    }
};

// The number in front of " puntazos!!!" as drawn.
long long drawnNumber(const std::string& drawn) { return std::stoll(drawn); }

TEST(CountUp, TheDrawnNumberRisesQuicklyThenSlowsAndEndsOnTheTextItself) {
    Counter c;
    c.text.text = "48250 puntazos!!!";
    c.w.frames(1);
    long long before = 0;
    std::vector<long long> seen;
    for (int frame = 1; frame < 60; ++frame) {
        const std::string drawn = c.drawn();
        ASSERT_EQ(drawn.substr(drawn.find(' ')), " puntazos!!!") << drawn;
        const long long n = drawnNumber(drawn);
        EXPECT_GE(n, before) << "frame " << frame;
        EXPECT_LT(n, 48250) << "frame " << frame;
        seen.push_back(n);
        before = n;
        c.w.frames(1);
    }
    // Half way through the second the count is well past half (it slows towards the end).
    EXPECT_GT(seen[29], 48250 * 3 / 4);
    EXPECT_LT(seen[5], 48250 / 2);
    c.w.frames(2);
    EXPECT_EQ(c.drawn(), "48250 puntazos!!!");
    EXPECT_EQ(c.text.text, "48250 puntazos!!!") << "the label's own text never counts";
    // Coming on again, the label counts again.
    c.o.setActive(false);
    c.w.frames(1);
    c.o.setActive(true);
    c.w.frames(6);
    EXPECT_LT(drawnNumber(c.drawn()), 48250 / 2);
}

TEST(CountUp, CountsTheFirstNumberOfAnyTextAndLeavesTextsWithoutOne) {
    struct Case {
        const char* text;
        float duration;
        const char* halfWay;  // drawn 0.5 s in: one second's count is 7/8 done
    };
    const Case cases[] = {
        {"800", 1, "700"},
        {"-800 puntazos!!!", 1, "-700 puntazos!!!"},
        {"Level 8: 800", 1, "Level 7: 800"},
        {"0", 1, "0"},
        {"no number", 1, "no number"},
        {"", 1, ""},
        {"800", 0, "800"},
        {"99999999999999999999 points", 1, "99999999999999999999 points"},
    };
    for (const Case& k : cases) {
        Counter c;
        c.text.text = k.text;
        c.count.duration = k.duration;
        c.w.frames(31);  // it comes on in the first frame
        EXPECT_EQ(c.count.shown(k.text), k.halfWay) << k.text;
    }
}

TEST(Pulse, SwellsAndBrightensOncePerPeriodAndASparkleShowsOnlyWhileItShines) {
    World w;
    SceneObject& medal = w.object("Oro");
    medal.setLayer(kUiLayer);
    Pulse& pulse = medal.add<Pulse>();
    pulse.period = 2;
    pulse.length = 0.5f;
    pulse.delay = 0.25f;
    pulse.peakScale = 1.2f;
    pulse.glow = 0.5f;
    Image& img = medal.add<Image>();
    img.setColor({0.6f, 0.6f, 0.2f, 1});
    img.rect = {0, 0, 100, 100};
    SceneObject& star = w.object("Destello", &medal);
    Pulse& sparkle = star.add<Pulse>();
    sparkle.period = 2;
    sparkle.length = 0.5f;
    sparkle.delay = 0.25f;
    sparkle.restScale = 0;
    sparkle.peakScale = 1;
    sparkle.glow = 0;
    star.add<Image>().rect = {40, 40, 20, 20};

    struct Moment {
        int frames;  // frames of 1/60 s since it came on
        float scale;
        float red;
        bool sparkling;
    };
    const Moment moments[] = {
        {6, 1, 0.6f, false},      // before its delay
        {30, 1.2f, 0.8f, true},   // half way through the pulse: its peak
        {60, 1, 0.6f, false},     // the pulse is over
        {150, 1.2f, 0.8f, true},  // the next period's peak
    };
    int played = 0;
    for (const Moment& m : moments) {
        w.frames(m.frames - played);
        played = m.frames;
        const auto list = buildDrawList(w.engine, WorldView{});
        const DrawItem* d = itemOf(list, medal);
        ASSERT_NE(d, nullptr) << m.frames;
        EXPECT_NEAR(d->size.x, 100 * m.scale, 0.5) << m.frames;
        EXPECT_NEAR(d->color.r, m.red, 0.01) << m.frames;
        EXPECT_NEAR(d->color.a, 1, 1e-6) << m.frames;
        const DrawItem* s = itemOf(list, star);
        EXPECT_EQ(s != nullptr, m.sparkling) << m.frames;
        // The sparkle swells from nothing and rides on the medal's swell.
        if (s) {
            EXPECT_NEAR(s->centre.x, 40 * m.scale, 0.5) << m.frames;
        }
    }
}

}  // namespace
}  // namespace mx::test
