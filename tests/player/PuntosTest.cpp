// The points protocol's 32-bit arithmetic, the surviving points display and the points reset.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/protocols/Points.h"
#include "player/PuntosBrisko.h"
#include "player/PuntosPersACero.h"
#include "tests/support/Harness.h"

namespace mx::test {
namespace {

// Checks points at three levels: the wrapping sum, an award that reaches a holder and a record,
// and the components that show or reset the record. Counter stands in for a player and counts its
// redraws. Display prepares a points label but leaves loading to the test, because what happens at
// load and what happens in the first frame are checked apart.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(Points, WrapAroundIs32BitAndDefined) {
    struct Case {
        std::int32_t a, b, sum;
    };
    // kMax + kMax is 2^32 - 2, and dropping 2^32 leaves -2. The last two rows show that ordinary
    // sums and negative results pass through unchanged.
    const Case cases[] = {
        {kMax, 1, kMin}, {kMin, -1, kMax}, {kMax, kMax, -2}, {1200, 50, 1250}, {50, -80, -30}};
    for (const Case& c : cases) EXPECT_EQ(wrapAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    // Signed overflow is not allowed in a constant expression, so this would not compile if
    // wrapAdd simply added two signed integers.
    static_assert(wrapAdd(kMax, 1) == kMin);
}

struct Counter final : PointsHolder {
    std::int32_t value = 0;
    int redraws = 0;
    // Handed out by reference, so an award changes value itself.
    std::int32_t& pointsCounter() override { return value; }
    void redrawPoints() override { ++redraws; }
};

TEST(Points, AwardAddsToCounterAndRecordThenRedraws) {
    Counter c;
    Brisko record;
    // Ten below the maximum, so 500 points wrap the record to -2147483159 while the counter,
    // starting from 0, just reaches 500.
    record.puntuacionJugador = kMax - 10;
    awardPoints(&c, &record, 500);
    EXPECT_EQ(c.value, 500);
    EXPECT_EQ(record.puntuacionJugador, wrapAdd(kMax - 10, 500));
    EXPECT_EQ(c.redraws, 1);
    // No player in the scene: the record still gets the points.
    awardPoints(nullptr, &record, 11);
    // Both awards must accumulate in the record, with the wrapped value as the start of the
    // second.
    EXPECT_EQ(record.puntuacionJugador, wrapAdd(wrapAdd(kMax - 10, 500), 11));
    awardPoints(&c, nullptr, 1);
    EXPECT_EQ(c.value, 501);
    // Two redraws for three awards: the one without a holder had nothing to redraw.
    EXPECT_EQ(c.redraws, 2);
}

struct Display {
    World w;
    SceneObject* object;
    PuntosBrisko* display;
    Text* label;
    std::shared_ptr<Brisko> record;

    Display(std::int32_t recordValue, std::int32_t misPuntos) {
        record = w.engine.dataAssets().get<Brisko>();
        record->puntuacionJugador = recordValue;
        object = &w.object("PuntosBrisko");
        label = &object->add<Text>();
        // A text no display of points would produce, so a test can tell whether loading wrote to
        // the label.
        label->text = "escena";
        display = &object->add<PuntosBrisko>();
        display->enlacePuntos = label->handle<Text>();
        display->DatosJugador = record;
        display->misPuntos = misPuntos;
    }
    void load() { w.engine.loadTree(*object); }
};

TEST(PuntosBrisko, RecordAtZeroWritesNothingWhenLoaded) {
    Display d(0, 0);
    d.load();
    EXPECT_EQ(d.label->text, "escena");
    EXPECT_FALSE(d.w.settings().hasKey("_misPuntos"));
    EXPECT_EQ(d.w.settings().saves, 0);
    // Loading left the label alone; it is the first frame that draws the zero.
    d.w.frames(1);
    EXPECT_EQ(d.label->text, "0");
}

TEST(PuntosBrisko, RecordWithPointsStoresTheDisplaysOwnValueWhenLoaded) {
    for (std::int32_t own : {0, 77}) {
        Display d(2500, own);
        d.load();
        EXPECT_EQ(d.label->text, "2500");
        // The default of -1 tells a missing key from a stored 0, which is the first of the two
        // values tried.
        EXPECT_EQ(d.w.settings().getInt("_misPuntos", -1), own)
            << "the value as loaded, not the record";
        EXPECT_EQ(d.w.settings().saves, 1);
        d.w.frames(1);
        // After the first frame the display has taken over the record's 2500 in place of its own
        // value.
        EXPECT_EQ(d.display->misPuntos, 2500);
        EXPECT_EQ(d.label->text, "2500");
    }
}

TEST(PuntosBrisko, SurvivesSceneLoads) {
    Display d(10, 0);
    // Both scenes are empty, so after loading "dos" the display can only be found if it outlived
    // the change.
    d.w.engine.setBuildList({{"uno", [](Engine&) {}}, {"dos", [](Engine&) {}}});
    d.load();
    d.w.frames(1);
    ASSERT_TRUE(d.w.engine.loadSceneNow("dos"));
    d.w.frames(1);
    EXPECT_NE(d.w.engine.find("PuntosBrisko"), nullptr);
    EXPECT_EQ(d.label->text, "10");
}

TEST(PuntosPersACero, ResetThenTheNextAwardCountsFromZero) {
    World w;
    auto record = w.engine.dataAssets().get<Brisko>();
    record->puntuacionJugador = 7000;
    SceneObject& o = w.object("reset");
    auto& reset = o.add<PuntosPersACero>();
    reset.DatosJugador = record;
    w.engine.loadTree(o);
    ASSERT_EQ(callOperation(reset, "Reset", {}), "");
    EXPECT_EQ(record->puntuacionJugador, 0);
    // With no holder the award goes to the record alone; 50 and not 7050 shows that the old total
    // is gone.
    awardPoints(nullptr, record.get(), 50);
    EXPECT_EQ(record->puntuacionJugador, 50);
}

}  // namespace
}  // namespace mx::test
