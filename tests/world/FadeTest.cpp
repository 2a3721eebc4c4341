// The two screen fades: rise, hold and fall timing, requests in every state, pause, and the
// one-fade-per-scene rule.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/Harness.h"
#include "world/fundido.h"
#include "world/fundidoDos.h"

namespace mx {
namespace {

// A binary fraction, so that every alpha step and every time below is exact.
constexpr float kDt = 0.125f;

template <class F>
struct Fade {
    SceneObject* object;
    Image* overlay;
    F* fade;
};

template <class F>
Fade<F> makeFade(test::World& w, float alpha, const char* name = "fundido") {
    SceneObject& o = w.object(name);
    Image& img = o.add<Image>();
    img.setColor({0.2f, 0.4f, 0.6f, alpha});
    F& f = o.add<F>();
    w.engine.loadTree(o);
    return {&o, &img, &f};
}

std::vector<float> alphas(test::World& w, const Image& img, int frames) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
        w.engine.frame(kDt);
        out.push_back(img.color().a);
    }
    return out;
}

TEST(Fundido, RisesHoldsAndFallsFrameByFrameKeepingItsColour) {
    test::World w;
    auto f = makeFade<fundido>(w, 0);
    f.fade->hacerFundido = true;
    // velocidad 1: 8 frames of 1/8 to opaque at t = 1; the hold of 0.5 s ends strictly after
    // t = 1.5, so the first falling frame is t = 1.625.
    const std::vector<float> expected = {
        0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1,      // rise
        1,      1,     1,      1,                                   // hold
        0.875f, 0.75f, 0.625f, 0.5f, 0.375f, 0.25f, 0.125f, 0, 0};  // fall
    EXPECT_EQ(alphas(w, *f.overlay, static_cast<int>(expected.size())), expected);
    EXPECT_FALSE(f.fade->hacerFundido);
    EXPECT_FLOAT_EQ(f.fade->tFundido, 1.0f);
    const Color c = f.overlay->color();
    EXPECT_EQ((Color{c.r, c.g, c.b, 1}), (Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST(Fundido, RequestsInEachState) {
    {
        SCOPED_TRACE("while clearing: rises again from where it is");
        test::World w;
        auto f = makeFade<fundido>(w, 0);
        f.fade->hacerFundido = true;
        alphas(w, *f.overlay, 16);  // opaque at frame 8, falling from frame 13: 0.5 at frame 16
        ASSERT_FLOAT_EQ(f.overlay->color().a, 0.5f);
        f.fade->hacerFundido = true;
        EXPECT_EQ(alphas(w, *f.overlay, 4), (std::vector<float>{0.625f, 0.75f, 0.875f, 1}));
        EXPECT_FALSE(f.fade->hacerFundido);
    }
    {
        SCOPED_TRACE("while opaque: cleared on the next step, the hold starts again");
        test::World w;
        auto f = makeFade<fundido>(w, 0);
        f.fade->hacerFundido = true;
        alphas(w, *f.overlay, 10);  // opaque since t = 1, now t = 1.25
        f.fade->hacerFundido = true;
        alphas(w, *f.overlay, 1);
        EXPECT_FALSE(f.fade->hacerFundido);
        EXPECT_FLOAT_EQ(f.fade->tFundido, 1.375f);
        // Held until strictly after 1.875.
        EXPECT_EQ(alphas(w, *f.overlay, 5), (std::vector<float>{1, 1, 1, 1, 0.875f}));
    }
    {
        SCOPED_TRACE("while rising: nothing changes");
        test::World w;
        auto f = makeFade<fundido>(w, 0);
        f.fade->hacerFundido = true;
        alphas(w, *f.overlay, 3);
        f.fade->hacerFundido = true;
        EXPECT_EQ(alphas(w, *f.overlay, 2), (std::vector<float>{0.5f, 0.625f}));
    }
}

TEST(Fundido, StandsStillAtTimeScaleZero) {
    test::World w;
    auto f = makeFade<fundido>(w, 0);
    f.fade->hacerFundido = true;
    alphas(w, *f.overlay, 3);
    w.engine.setTimeScale(0);
    EXPECT_EQ(alphas(w, *f.overlay, 20), std::vector<float>(20, 0.375f));
    EXPECT_TRUE(f.fade->hacerFundido);
    // Also holding: the hold does not run out while paused.
    w.engine.setTimeScale(1);
    alphas(w, *f.overlay, 6);  // opaque at t = 1
    w.engine.setTimeScale(0);
    EXPECT_EQ(alphas(w, *f.overlay, 40), std::vector<float>(40, 1.0f));
}

TEST(Fundido, OpaqueSceneOverlayFadesInOnceTheFirstHoldHasPassed) {
    test::World w;
    w.engine.frame(0.5f);  // time since start 0.5: not yet past tFundido 0 + tiempoEspera 0.5
    auto f = makeFade<fundido>(w, 1);
    EXPECT_EQ(alphas(w, *f.overlay, 2), (std::vector<float>{0.875f, 0.75f}));
}

TEST(Fundido, OverlayAboveOpaqueStillEndsTheRequest) {
    // Scene data may set alpha above 1; the request must not then hold the screen dark for ever.
    test::World w;
    auto f = makeFade<fundido>(w, 0);
    f.overlay->setColor({0, 0, 0, 1.5f});
    f.fade->hacerFundido = true;
    alphas(w, *f.overlay, 1);
    EXPECT_FALSE(f.fade->hacerFundido);
}

TEST(FundidoDos, NoHoldClearsOnTheFrameAfterOpaque) {
    test::World w;
    auto f = makeFade<fundidoDos>(w, 0, "fundidoDos");
    f.fade->hacerFundidoDos = true;
    // velocidad 2: opaque after 0.5 s; tiempoEspera 0 with a strict test: not the same frame.
    EXPECT_EQ(alphas(w, *f.overlay, 9),
              (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0}));
}

TEST(Fundido, OneFadeOfEachClassPerSceneAndEachSceneTakesOver) {
    test::World w;
    auto build = [](int fades) {
        return [fades](Engine& e) {
            for (int i = 0; i < fades; ++i) {
                SceneObject& o = e.createObject(i == 0 ? "fundido" : "fundidoOtro");
                o.add<Image>().setColor({0, 0, 0, 0});
                o.add<fundido>();
                e.loadTree(o);
            }
            SceneObject& d = e.createObject("fundidoDos");
            d.add<Image>().setColor({0, 0, 0, 0});
            d.add<fundidoDos>();
            e.loadTree(d);
        };
    };
    w.engine.setBuildList({{"uno", build(1)}, {"dos", build(2)}});
    ASSERT_TRUE(w.engine.loadSceneNow("uno"));
    w.frames(1);
    const fundido* first = fundido::instancia.get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(fundidoDos::instanciaDos.get(), nullptr);

    ASSERT_TRUE(w.engine.loadSceneNow("dos"));
    fundido* second = fundido::instancia.get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->object().name(), "fundido");
    ASSERT_NE(fundidoDos::instanciaDos.get(), nullptr) << "one of each class lives side by side";

    EXPECT_EQ(w.engine.find("fundidoOtro"), nullptr)
        << "the second fade is removed with the load, before the scene's first frame";
    second->hacerFundido = true;
    w.frames(1);
    EXPECT_EQ(fundido::instancia.get(), second);
    EXPECT_GT(second->object().get<Image>()->color().a, 0);
}

}  // namespace
}  // namespace mx
