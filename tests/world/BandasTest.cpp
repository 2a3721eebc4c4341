// The ten point bands: the level list chosen once as the menu opens, and the position cyclers
// that follow the points every frame, with the ninth position's blink.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "core/media/AudioSource.h"
#include "tests/support/Harness.h"
#include "world/gestorNiveles.h"
#include "world/gestorPosiciones.h"
#include "world/miGestorPosiciones.h"
#include "world/misPosiciones.h"

namespace mx {
namespace {

constexpr std::int32_t kAscending[9] = {100, 200, 300, 400, 500, 600, 700, 800, 900};

/// Ten marker objects, markers[0] shown for the most points; and which are active.
struct Markers {
    std::vector<SceneObject*> objects;
    [[nodiscard]] std::string shown() const {
        std::string s;
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i]->active()) s += (s.empty() ? "" : ",") + std::to_string(i + 1);
        return s;
    }
};

Markers markers(test::World& w, const char* prefix) {
    Markers m;
    for (int i = 1; i <= 10; ++i) m.objects.push_back(&w.object(prefix + std::to_string(i)));
    return m;
}

/// Sets a band behaviour's ten objects, nine thresholds and record (the same for the level
/// list and the cyclers, whose valor fields share their names).
template <class G>
void wire(test::World& w, G& g, const std::array<Handle<SceneObject>*, 10>& objects,
          const Markers& m, const std::int32_t (&v)[9]) {
    std::int32_t* valores[] = {&g.valor1, &g.valor2, &g.valor3, &g.valor4, &g.valor5,
                               &g.valor6, &g.valor7, &g.valor8, &g.valor9};
    for (std::size_t i = 0; i < 10; ++i) *objects[i] = m.objects[i]->handle();
    for (std::size_t i = 0; i < 9; ++i) *valores[i] = v[i];
    g.DatosJugador = w.engine.dataAssets().get<Brisko>();
}

gestorNiveles& levelSelect(test::World& w, const Markers& m, const std::int32_t (&v)[9]) {
    auto& g = w.object("GestorNiveles").add<gestorNiveles>();
    wire(w, g,
         {&g.nivel1, &g.nivel2, &g.nivel3, &g.nivel4, &g.nivel5, &g.nivel6, &g.nivel7, &g.nivel8,
          &g.nivel9, &g.nivel10},
         m, v);
    return g;
}

template <class T>
T& cycler(test::World& w, const Markers& m, const std::int32_t (&v)[9]) {
    SceneObject& o = w.object("Posiciones");
    o.add<AudioSource>();
    auto& g = o.add<T>();
    wire(w, g,
         {&g.posicion1, &g.posicion2, &g.posicion3, &g.posicion4, &g.posicion5, &g.posicion6,
          &g.posicion7, &g.posicion8, &g.posicion9, &g.posicion10},
         m, v);
    return g;
}

struct Case {
    std::int32_t points;
    std::string shown;  // which of nivel1..nivel10 are left active
};

std::string levelListFor(std::int32_t points, const std::int32_t (&v)[9]) {
    test::World w;
    w.engine.dataAssets().get<Brisko>()->puntuacionJugador = points;
    Markers m = markers(w, "nivel");
    gestorNiveles& g = levelSelect(w, m, v);
    w.frames(1);
    EXPECT_EQ(g.misPuntos, points);
    return m.shown();
}

TEST(GestorNiveles, ThresholdsSelectTheBandAboveThem) {
    const Case cases[] = {
        {INT_MIN, "10"}, {-1, "10"}, {99, "10"}, {100, "9"}, {199, "9"},
        {200, "8"},      {500, "5"}, {899, "2"}, {900, "1"}, {INT_MAX, "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(levelListFor(c.points, kAscending), c.shown) << "points " << c.points;
}

TEST(GestorNiveles, ThresholdsThatDoNotAscend) {
    {
        SCOPED_TRACE("equal neighbours: the band between them is empty, the points go on up");
        const std::int32_t v[9] = {100, 200, 200, 400, 500, 600, 700, 800, 900};
        EXPECT_EQ(levelListFor(200, v), "7");
        EXPECT_EQ(levelListFor(199, v), "9");
    }
    {
        SCOPED_TRACE("descending: every band that holds is applied, the last one wins");
        const std::int32_t v[9] = {900, 800, 700, 600, 500, 400, 300, 200, 100};
        // 150: below valor1 (band 1) and at least valor9 (band 10): nivel1 wins.
        EXPECT_EQ(levelListFor(150, v), "1");
    }
    // Some band always holds (below valor1, or a first threshold above the points, or valor9
    // and up), so the "none holds" case of the table cannot arise.
}

TEST(PositionCyclers, FollowThePointsEveryFrameUpAndDown) {
    for (int kind = 0; kind < 2; ++kind) {
        test::World w;
        auto record = w.engine.dataAssets().get<Brisko>();
        record->puntuacionJugador = 450;
        Markers m = markers(w, "posicion");
        if (kind == 0)
            cycler<gestorPosiciones>(w, m, kAscending);
        else
            cycler<misPosiciones>(w, m, kAscending);
        w.frames(1);
        EXPECT_EQ(m.shown(), "6");
        record->puntuacionJugador = 900;
        w.frames(1);
        EXPECT_EQ(m.shown(), "1");
        record->puntuacionJugador = 899;  // the friendly character takes points back
        w.frames(1);
        EXPECT_EQ(m.shown(), "2");
        record->puntuacionJugador = 99;
        w.frames(1);
        EXPECT_EQ(m.shown(), "10");
    }
}

TEST(MiGestorPosiciones, NinthPositionBlinksWithASoundOnEveryFrameOfBandTwo) {
    test::World w;
    auto record = w.engine.dataAssets().get<Brisko>();
    record->puntuacionJugador = 150;  // band 2
    Markers m = markers(w, "posicion");
    auto& g = cycler<miGestorPosiciones>(w, m, kAscending);
    g.intermitencia = 0.25f;
    w.engine.assets().addClip({"ding", 0.1f});
    g.sonidoPosicion = w.engine.assets().clip("ding");
    const AudioSource* audio = g.object().get<AudioSource>();
    // A binary frame length, so the blink steps fall on exact frames.
    constexpr float kDt = 0.125f;
    w.frames(3, kDt);
    EXPECT_EQ(audio->played().size(), 3u) << "a new sequence, and its sound, every frame";
    EXPECT_EQ(g.runningSequences("MiPosicion9"), 3);

    // Out of band 2: no new sequences; those running still toggle posicion9 until the next
    // frame's choice hides it again.
    record->puntuacionJugador = 50;
    std::vector<bool> ninth;
    for (int i = 0; i < 14; ++i) {
        w.frames(1, kDt);
        ninth.push_back(m.objects[8]->active());
    }
    EXPECT_EQ(g.runningSequences("MiPosicion9"), 0);
    // The three sequences A, B, C began at t 0.125, 0.25, 0.375 and step every 0.25 s, each
    // after the frame's choice has hidden the marker: A and C share frames, C's step last.
    //   t     0.5 0.625 0.75 0.875  1  1.125 1.25 1.375 1.5 1.625 1.75 1.875  2  2.125
    //   step  B0  A1C0   B1  A2C1  B2  A3C2   B3  A4C3  B4  A5C4   B5   C5    -    -
    const std::vector<bool> expected = {false, false, true,  true, false, false, true,
                                        true,  false, false, true, true,  false, false};
    EXPECT_EQ(ninth, expected);
    EXPECT_EQ(m.shown(), "10");
    // Each sequence: the sound at its start, and with its two blink-ons.
    EXPECT_EQ(audio->played().size(), 9u);
}

}  // namespace
}  // namespace mx
