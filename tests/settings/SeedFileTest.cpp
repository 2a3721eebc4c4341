// The documented seed of the stored settings, played through a headless run with --data-dir:
// the run starts with the seeded values, a script's `setting` adds one, and the run's end
// saves them to the folder's settings.db.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "core/scene/Runner.h"
#include "core/scene/StateDump.h"
#include "game/Behaviours.h"
#include "platform/sqlite/SqliteSettings.h"
#include "tests/settings/TempFolder.h"

namespace mx {
namespace {

// Plays one complete life of a settings file. The SQL seed is run into a new database, a
// three-frame headless run opens that database through the settings service, and its script sets
// three values. The result is checked twice: in the state dump the run writes, and in the database
// reopened afterwards.
std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(SettingsSeed, ARunWithADataFolderStartsFromItsSeedAndSavesAtTheEnd) {
    test::TempFolder dir;
    ASSERT_TRUE(dir.valid());
    const std::string db = dir / SqliteSettings::kFileName;
    {
        // The raw connection is closed within this block, so it holds no lock when the run opens
        // the same file.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
        const std::string seed = readText(std::string(MX_DATA_DIR) + "/docs/settings-seed.sql");
        char* message = nullptr;
        const int rc = sqlite3_exec(raw, seed.c_str(), nullptr, nullptr, &message);
        EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
        // `message` stays null on success, which `sqlite3_free` accepts.
        sqlite3_free(message);
        sqlite3_close(raw);
    }

    registerAll(ComponentRegistry::global());
    RunOptions o;
    o.root = MX_DATA_DIR;
    o.scene = "demo";
    o.frames = 3;
    o.dataDir = dir.path().string();
    o.inputScript = dir / "script.txt";
    // The temporary stream closes at the end of the statement, so the script is completely on disk
    // before the run reads it.
    std::ofstream(o.inputScript) << "0 setting inta int -7\n"
                                    "0 setting floatb float 0.25\n"
                                    "1f setting stringc string \"dos palabras\"\n";
    o.dumpFile = dir / "dump.json";
    RunServices services;
    services.settings = [](const std::string& folder, std::ostream& err) {
        return SqliteSettings::open(folder + "/" + SqliteSettings::kFileName, err);
    };
    std::ostringstream out, err;
    ASSERT_EQ(runHeadless(o, out, err, services), kExitOk) << err.str();
    EXPECT_EQ(err.str(), "");

    const Json dump = Json::parse(readText(o.dumpFile));
    EXPECT_EQ(dump["settings"]["username"], "Brisko el grande");
    EXPECT_EQ(dump["settings"]["puntos1"], 9000);
    EXPECT_EQ(dump["settings"]["inta"], -7);
    // 0.25 is exact in binary, so the float and the dump's number compare equal without a
    // tolerance.
    EXPECT_EQ(dump["settings"]["floatb"], 0.25) << "the script's value replaces the seed's";
    EXPECT_EQ(dump["settings"]["stringc"], "dos palabras");

    std::ostringstream quiet;
    auto stored = SqliteSettings::open(db, quiet);
    EXPECT_EQ(quiet.str(), "");
    // The script does not touch this key: the seed's value must survive the save at the run's end.
    EXPECT_EQ(stored->getInt("_misPuntos"), 1200);
    EXPECT_EQ(stored->getInt("inta"), -7);
    EXPECT_EQ(stored->getFloat("floatb"), 0.25f);
    EXPECT_EQ(stored->getString("stringc"), "dos palabras");
}

}  // namespace
}  // namespace mx
