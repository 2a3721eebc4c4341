// What the front end keeps between window sessions: the two volumes and the chosen language,
// under keys of its own, in the stored SQLite settings, and what it brings back.
#include <gtest/gtest.h>

#include <sstream>

#include "core/media/AudioSource.h"
#include "platform/desktop/FrontEndPrefs.h"
#include "platform/sqlite/SqliteSettings.h"
#include "tests/settings/TempFolder.h"
#include "tests/support/Harness.h"

namespace mx {
namespace {

TEST(FrontEndPrefs, VolumesAndLanguageComeBackInTheNextSession) {
    test::TempFolder dir;
    const std::string file = dir / SqliteSettings::kFileName;
    std::ostringstream err;
    {
        test::World w;
        w.engine.setSettings(SqliteSettings::open(file, err));
        w.engine.settings().setInt("_misPuntos", 1200);  // the game's own
        ASSERT_TRUE(w.engine.mixer().setFloat("volMusica", -40));
        ASSERT_TRUE(w.engine.mixer().setFloat("volEfectos", -20));
        ASSERT_TRUE(FrontEndPrefs::keep(w.engine, "Spanish"));
        ASSERT_TRUE(w.engine.settings().save());
    }
    test::World w;
    w.engine.setSettings(SqliteSettings::open(file, err));
    ASSERT_EQ(err.str(), "");
    FrontEndPrefs::restore(w.engine);
    float music = 0, effects = 0;
    ASSERT_TRUE(w.engine.mixer().getFloat("volMusica", music));
    ASSERT_TRUE(w.engine.mixer().getFloat("volEfectos", effects));
    EXPECT_EQ(music, -40);
    EXPECT_EQ(effects, -20);
    EXPECT_EQ(FrontEndPrefs::keptLanguage(w.engine), "Spanish");
    EXPECT_EQ(w.engine.settings().getInt("_misPuntos"), 1200) << "the game's keys stay its own";
    EXPECT_TRUE(w.engine.settings().hasKey("frontEnd.volMusica"));

    // A session without a chosen language keeps the one before; a level that is no level in
    // dB (an edited file) is left alone.
    ASSERT_TRUE(FrontEndPrefs::keep(w.engine, ""));
    EXPECT_EQ(FrontEndPrefs::keptLanguage(w.engine), "Spanish");
    w.engine.settings().setFloat("frontEnd.volMusica", 12);
    ASSERT_TRUE(w.engine.mixer().setFloat("volMusica", -5));
    FrontEndPrefs::restore(w.engine);
    ASSERT_TRUE(w.engine.mixer().getFloat("volMusica", music));
    EXPECT_EQ(music, -5);
}

}  // namespace
}  // namespace mx
