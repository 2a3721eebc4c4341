// The extra-life panel's rhythm: hidden, shown with four flashes and their sounds, closed,
// and again; flashes that outlast the shown phase.
#include <gtest/gtest.h>

#include "core/media/AudioSource.h"
#include "services/gestionExtraLife.h"
#include "tests/support/Harness.h"

namespace mx {
namespace {

struct Panel {
    test::World w;
    SceneObject* panel = nullptr;
    SceneObject* imagen = nullptr;
    AudioSource* audio = nullptr;

    Panel(float valor, float valorDos) {
        w.engine.assets().addClip({"vidaExtra", 0.2f});
        panel = &w.object("PanelVidaExtra");
        imagen = &w.object("Imagen", panel);
        SceneObject& g = w.object("GestorVidaExtra");
        audio = &g.add<AudioSource>();
        auto& b = g.add<gestionExtraLife>();
        b.valor = valor;
        b.valorDos = valorDos;
        b.extraLife = panel->handle();
        b.imagen = imagen->handle();
        b.sonidoExtralife = w.engine.assets().clip("vidaExtra");
        w.engine.loadTree(*panel);
        w.engine.loadTree(g);
    }
    /// Frames of `dt` up to game time `t`.
    void until(double t, float dt = 0.05f) {
        while (w.engine.clock().time + 1e-9 < t) w.engine.frame(dt);
    }
    [[nodiscard]] std::vector<double> soundTimes() const {
        std::vector<double> out;
        for (const auto& e : w.events("sound")) out.push_back(e.time);
        return out;
    }
};

TEST(GestionExtraLife, FlashesFourTimesAfterEachHiddenPhase) {
    Panel p(10, 0.5f);
    p.w.frames(1);
    EXPECT_FALSE(p.panel->active()) << "a panel active in the scene is hidden at once";
    EXPECT_FALSE(p.imagen->active());
    // (time, panel shown, picture shown)
    const struct {
        double t;
        bool panel, imagen;
    } checks[] = {
        {9.9, false, false},  {10.2, true, true},   {10.7, true, false},  {11.2, true, true},
        {11.7, true, false},  {12.2, true, true},   {12.7, true, false},  {13.2, true, true},
        {13.6, false, false}, {19.9, false, false}, {20.2, false, false}, {29.9, false, false},
        {30.2, true, true},
    };
    for (const auto& c : checks) {
        p.until(c.t);
        EXPECT_EQ(p.panel->active(), c.panel) << "at " << c.t;
        EXPECT_EQ(p.imagen->active(), c.imagen) << "at " << c.t;
    }
    p.until(34);
    const std::vector<double> sounds = p.soundTimes();
    ASSERT_EQ(sounds.size(), 8u) << "four per appearance";
    const double expected[] = {10, 11, 12, 13, 30, 31, 32, 33};
    for (std::size_t i = 0; i < sounds.size(); ++i) EXPECT_NEAR(sounds[i], expected[i], 0.051);
    for (const auto& e : p.w.events("sound")) EXPECT_TRUE(e.data["oneShot"].get<bool>());
}

TEST(GestionExtraLife, FlashesLongerThanTheShownPhaseStillRunToTheirEnd) {
    // Flashing lasts 3.5 s, the shown phase 1.125 s. Frames of 1/16 s keep the times exact: the
    // panel appears at 1.1875 s (the first frame ends at 0.0625 s), the cycle hides it at
    // 2.3125 s and it comes back at 3.4375 s, 5.6875 s and 7.9375 s.
    constexpr float dt = 1.0f / 16;
    Panel p(1.125f, 0.5f);
    p.until(2.4, dt);
    EXPECT_FALSE(p.panel->active()) << "the cycle closed the panel";
    EXPECT_FALSE(p.imagen->active());
    p.until(3.25, dt);
    EXPECT_TRUE(p.imagen->active()) << "the first flashing goes on: its third flash at 3.1875 s";
    EXPECT_FALSE(p.panel->active());
    p.until(8, dt);
    // Every appearance starts four sounds; the flashings overlap the next cycles.
    const double expected[] = {1.1875, 2.1875, 3.1875, 3.4375, 4.1875, 4.4375,
                               5.4375, 5.6875, 6.4375, 6.6875, 7.6875, 7.9375};
    const std::vector<double> sounds = p.soundTimes();
    ASSERT_EQ(sounds.size(), std::size(expected));
    for (std::size_t i = 0; i < sounds.size(); ++i) EXPECT_DOUBLE_EQ(sounds[i], expected[i]);
}

}  // namespace
}  // namespace mx
