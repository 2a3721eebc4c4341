// The top-three ranking in stored settings: insertions, a first run, equal scores, and a save
// that carries the whole ranking to the SQLite file.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <sstream>

#include "core/services/Settings.h"
#include "platform/sqlite/SqliteSettings.h"
#include "score/recordsPuntos.h"
#include "tests/settings/TempFolder.h"

namespace mx::test {
namespace {

// Feeds scores to recordsPuntos::GuardarPuntuacion and reads the three ranking keys back as one
// value, so a single comparison checks them together and a failure prints them as "500 / 300 /
// 100". The first two tests work on an in-memory store. The last one saves to a file, drops that
// store and opens the same path again to see what was kept.
struct Ranking {
    int p1, p2, p3;
    bool operator==(const Ranking&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Ranking& r) {
        return o << r.p1 << " / " << r.p2 << " / " << r.p3;
    }
};

// The -1 default keeps a missing key apart from the 0 that a first run stores.
Ranking read(const Settings& s) {
    return {s.getInt("puntos1", -1), s.getInt("puntos2", -1), s.getInt("puntos3", -1)};
}

TEST(Ranking, InsertionsShiftTheEntriesBelowAndEqualScoresDoNotDisplace) {
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        std::optional<Ranking> before;  // none: a first run without the keys
        int score;
        Ranking after;
    };
    // Offering 400 to 500 / 300 / 100 puts it second, moves 300 to third and drops 100. An equal
    // 300 lands below the stored one, so again 100 goes.
    const Case cases[] = {
        {std::nullopt, 0, {0, 0, 0}},
        // Above all three zeros: the best entry (the keys are compared in turn).
        {std::nullopt, 1, {1, 0, 0}},
        {std::nullopt, -5, {0, 0, 0}},
        {std::nullopt, kMin, {0, 0, 0}},
        {Ranking{500, 300, 100}, 300, {500, 300, 300}},
        {Ranking{500, 300, 100}, 400, {500, 400, 300}},
        {Ranking{500, 300, 100}, 900, {900, 500, 300}},
        {Ranking{500, 300, 100}, 100, {500, 300, 100}},
        {Ranking{500, 300, 100}, 500, {500, 500, 300}},
        {Ranking{500, 300, 100}, 50, {500, 300, 100}},
    };
    for (const Case& c : cases) {
        MemorySettings s;
        // With no earlier ranking the keys stay absent, so the call itself has to create them.
        if (c.before) {
            s.setInt("puntos1", c.before->p1);
            s.setInt("puntos2", c.before->p2);
            s.setInt("puntos3", c.before->p3);
        }
        recordsPuntos::GuardarPuntuacion(s, c.score);
        EXPECT_EQ(read(s), c.after) << "score " << c.score;
        EXPECT_EQ(s.getInt("puntosActuales", -1), c.score) << "the last offer, entered or not";
        EXPECT_EQ(s.saves, 0) << "the keys are written, the store is not saved";
    }
}

TEST(Ranking, OnlyMissingEntriesAreCreated) {
    MemorySettings s;
    s.setInt("puntos2", 300);
    // 200 beats the third entry's 0 but not the stored 300, so it stays third even though the
    // first entry is 0.
    recordsPuntos::GuardarPuntuacion(s, 200);
    EXPECT_EQ(read(s), (Ranking{0, 300, 200})) << "the stored 300 is kept, not reset to 0";
    EXPECT_TRUE(s.hasKey("puntos1"));
    EXPECT_TRUE(s.hasKey("puntos3"));
}

TEST(Ranking, OneSaveCarriesTheWholeRankingToTheFile) {
    TempFolder tmp;
    ASSERT_TRUE(tmp.valid());
    const std::string file = tmp / "settings.db";
    std::ostringstream err;
    {
        auto s = SqliteSettings::open(file, err);
        for (int score : {500, 300, 100, 900}) recordsPuntos::GuardarPuntuacion(*s, score);
        ASSERT_TRUE(s->save());
        // In memory this makes 900 / 700 / 500, so reading 900 / 500 / 300 below shows that the
        // file holds only the saved state.
        recordsPuntos::GuardarPuntuacion(*s, 700);  // never saved: as if the game died here
    }
    auto back = SqliteSettings::open(file, err);
    EXPECT_EQ(read(*back), (Ranking{900, 500, 300}));
    EXPECT_EQ(back->getInt("puntosActuales"), 900);
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace mx::test
