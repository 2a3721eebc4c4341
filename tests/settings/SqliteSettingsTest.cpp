// Stored settings on SQLite: round trips, saves that are all or nothing, and unusable files
// moved aside instead of lost.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/sqlite/SqliteSettings.h"
#include "tests/settings/TempFolder.h"

namespace mx {
namespace {

namespace fs = std::filesystem;

// Puts `SqliteSettings` through real files in a temporary folder. Most tests share one path:
// `open` reads the file and reports into `err`, values change in memory, `save` writes them out,
// and `reopenQuietly` reads the file again through a new object to see what truly got there.
// `RawDb` and direct SQLite calls play other programs that hold locks, crash or write foreign
// content. The spoiler functions each produce one kind of unusable file for a single table-driven
// test.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Replaces the whole file; the temporary stream has flushed and closed it by the time the function
// returns.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Lets floats be compared by their bits, because `==` holds -0.0 and 0.0 to be equal. `memcpy` is
// the well-defined way to read them.
std::uint32_t bitsOf(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

/// A second connection to the same file, as another program would hold it.
class RawDb {
public:
    explicit RawDb(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    // Closing also rolls back an open transaction and drops its locks. Tests rely on this by
    // ending the object's scope to let go of the file.
    ~RawDb() { sqlite3_close(db_); }
    // A copy would close the same handle twice.
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;
    bool exec(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* db_ = nullptr;
};

class SqliteSettingsTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on a folder that was
    // not created.
    void SetUp() override { ASSERT_TRUE(dir.valid()); }

    // Messages collect in `err` over several calls; a test that needs just the latest ones clears
    // it first.
    std::unique_ptr<SqliteSettings> open() { return SqliteSettings::open(file, err); }
    // Shows what is on disk, not what another object holds in memory, and fails the test if
    // opening reports anything.
    std::unique_ptr<SqliteSettings> reopenQuietly() {
        std::ostringstream quiet;
        auto s = SqliteSettings::open(file, quiet);
        EXPECT_EQ(quiet.str(), "");
        return s;
    }

    test::TempFolder dir;
    // Built from `dir`, so it must stay declared after it.
    std::string file = dir / SqliteSettings::kFileName;
    std::ostringstream err;
};

// ---------------------------------------------------------------------------------------------
// Round trips

TEST_F(SqliteSettingsTest, EveryTypeRoundTripsExactlyAcrossAReopen) {
    const int ints[] = {0, 1, -1, INT_MAX, INT_MIN};
    // Values that a detour through decimal text or a plain comparison could spoil: negative zero,
    // the smallest subnormal, both limits, infinities. 16777217 is 2^24 + 1, which a float cannot
    // hold, so the literal is already rounded to 16777216.
    const float floats[] = {0.1f,
                            -0.0f,
                            1e-45f,
                            FLT_MIN,
                            FLT_MAX,
                            -3.75f,
                            16777217.0f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    // The explicit length 10 (3 + 1 + 6) keeps the zero byte and what follows it; without it the
    // string would end at `nul`.
    const std::string strings[] = {"", "Brisko", "año ñ €", std::string("nul\0inside", 10),
                                   std::string(100000, 'x')};
    {
        auto s = open();
        for (std::size_t i = 0; i < std::size(ints); ++i)
            s->setInt("i" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < std::size(floats); ++i)
            s->setFloat("f" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < std::size(strings); ++i)
            s->setString("s" + std::to_string(i), strings[i]);
        // Kept out of the table because NaN can have many bit patterns; the test only asks that it
        // comes back as NaN.
        s->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(s->save());
    }
    auto s = reopenQuietly();
    for (std::size_t i = 0; i < std::size(ints); ++i) {
        const std::string key = "i" + std::to_string(i);
        // Checks the stored type before the value, since a getter of another type would just read
        // zero or empty.
        ASSERT_TRUE(std::holds_alternative<int>(s->values().at(key))) << key;
        EXPECT_EQ(s->getInt(key), ints[i]) << key;
    }
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        const std::string key = "f" + std::to_string(i);
        ASSERT_TRUE(std::holds_alternative<float>(s->values().at(key))) << key;
        EXPECT_EQ(bitsOf(s->getFloat(key)), bitsOf(floats[i])) << key << " " << floats[i];
    }
    for (std::size_t i = 0; i < std::size(strings); ++i) {
        const std::string key = "s" + std::to_string(i);
        ASSERT_TRUE(std::holds_alternative<std::string>(s->values().at(key))) << key;
        EXPECT_EQ(s->getString(key), strings[i]) << key;
    }
    EXPECT_TRUE(std::isnan(s->getFloat("nan")));
    EXPECT_EQ(s->values().size(), std::size(ints) + std::size(floats) + std::size(strings) + 1);
}

// Each text serves as a key and as part of its own value, so both places are tried. The count
// after reopening shows that no row was lost or merged.
TEST_F(SqliteSettingsTest, KeysAndValuesWithQuotesAndSqlAreStoredVerbatim) {
    const std::string tricky[] = {
        "it's",         "\"double\"",        "'); DROP TABLE settings; --",
        "x' OR '1'='1", "?1 ?2 :name @p $v", "back\\slash%_",
    };
    {
        auto s = open();
        for (const std::string& t : tricky) s->setString(t, t + "|value");
        ASSERT_TRUE(s->save());
    }
    auto s = reopenQuietly();
    EXPECT_EQ(s->values().size(), std::size(tricky));
    for (const std::string& t : tricky) {
        EXPECT_TRUE(s->hasKey(t)) << t;
        EXPECT_EQ(s->getString(t), t + "|value");
    }
}

TEST_F(SqliteSettingsTest, MissingKeysReadAsZeroAndEmpty) {
    {
        auto s = open();
        EXPECT_TRUE(s->values().empty());
        EXPECT_EQ(err.str(), "");
        s->setInt("puntos1", 7);
        s->setString("username", "Ana");
        ASSERT_TRUE(s->save());
    }
    auto s = reopenQuietly();
    EXPECT_FALSE(s->hasKey("puntos2"));
    EXPECT_EQ(s->getInt("puntos2"), 0);
    EXPECT_EQ(s->getFloat("floatb"), 0.0f);
    EXPECT_EQ(s->getString("stringc"), "");
    // A key stored with another type reads as missing for this one.
    EXPECT_EQ(s->getString("puntos1"), "");
    // Reading with the wrong type does not convert: the text `Ana` gives 0.
    EXPECT_EQ(s->getInt("username"), 0);
}

// ---------------------------------------------------------------------------------------------
// Saving

TEST_F(SqliteSettingsTest, ValuesReachTheFileOnlyOnSaveAndSaveReplacesEverything) {
    auto writer = open();
    writer->setInt("_misPuntos", 500);
    writer->setString("username", "Ana");
    // The writer is still open here, so this shows that a set value alone does not reach the file.
    EXPECT_FALSE(reopenQuietly()->hasKey("_misPuntos"));

    ASSERT_TRUE(writer->save());
    EXPECT_EQ(reopenQuietly()->getInt("_misPuntos"), 500);

    writer->deleteKey("username");
    writer->setInt("_misPuntos", 900);
    // The deletion too is still only in memory, and the file keeps the old name until the next
    // save.
    EXPECT_EQ(reopenQuietly()->getString("username"), "Ana");
    ASSERT_TRUE(writer->save());
    auto reader = reopenQuietly();
    EXPECT_FALSE(reader->hasKey("username"));
    EXPECT_EQ(reader->getInt("_misPuntos"), 900);

    writer->deleteAll();
    ASSERT_TRUE(writer->save());
    EXPECT_TRUE(reopenQuietly()->values().empty());
}

TEST_F(SqliteSettingsTest, AFailedSaveKeepsTheLastGoodSaveAndTheMemoryValues) {
    // The two locks stop a save at different points. An open read transaction holds a shared lock
    // that blocks the commit, while `BEGIN IMMEDIATE` already holds the write lock when the save
    // begins.
    struct LockCase {
        const char* what;
        const char* sql;  // run by another connection and held during the save
    };
    const LockCase cases[] = {
        // The save writes all its rows and then cannot commit.
        {"another program is reading", "BEGIN; SELECT count(*) FROM settings;"},
        {"another program is writing", "BEGIN IMMEDIATE;"},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new file, so the counts below do not depend on the case before.
        fs::remove(file);
        auto s = open();
        s->setInt("puntos1", 100);
        s->setString("username", "Ana");
        ASSERT_TRUE(s->save());

        // After this the memory holds 500 `k` keys plus `puntos1`, with `username` deleted: 501.
        // The file still holds the 2 values of the first save.
        for (int i = 0; i < 500; ++i) s->setString("k" + std::to_string(i), std::string(200, 'v'));
        s->setInt("puntos1", 999);
        s->deleteKey("username");
        {
            RawDb other(file);
            ASSERT_TRUE(other.exec(c.sql));
            // Cleared so that the message found below must come from this failed save.
            err.str("");
            EXPECT_FALSE(s->save());
            EXPECT_NE(err.str().find(file), std::string::npos) << err.str();
        }
        EXPECT_EQ(s->getInt("puntos1"), 999);
        EXPECT_EQ(s->values().size(), 501u);

        auto disk = reopenQuietly();
        EXPECT_EQ(disk->values().size(), 2u);
        EXPECT_EQ(disk->getInt("puntos1"), 100);
        EXPECT_EQ(disk->getString("username"), "Ana");
        // Closes the extra connection before the next save, so that only `s` is using the file.
        disk.reset();

        // Once the other program lets go, the same settings save normally.
        ASSERT_TRUE(s->save());
        EXPECT_EQ(reopenQuietly()->values().size(), 501u);
    }
}

TEST_F(SqliteSettingsTest, ACrashDuringASaveKeepsTheLastGoodSave) {
    {
        auto s = open();
        s->setInt("puntos1", 100);
        s->setString("username", "Ana");
        ASSERT_TRUE(s->save());
    }
    // A child process rewrites the table with more data than its page cache holds, so pages
    // reach the file, then dies before committing.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    // The child opens its own connection, because an SQLite connection must not be carried across
    // a fork.
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        // 2000 rows of 500 characters make about 1 MB against a cache of two pages. SQLite must
        // write changed pages to the file early, after noting their old content in the journal.
        sqlite3_exec(db,
                     "PRAGMA cache_size=2; BEGIN IMMEDIATE; DELETE FROM settings;"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000)"
                     " INSERT INTO settings SELECT 'k'||i, 'string', printf('%.500c', 'v') FROM n;",
                     nullptr, nullptr, nullptr);
        // `_exit` runs no destructors or exit handlers, and the connection is not closed. The
        // unfinished transaction and its journal stay behind as after a crash.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(fs::exists(file + "-journal")) << "the crash left no journal to recover from";

    // Opening finds the leftover journal and rolls the file back to the last commit. This counts
    // as a normal start, so nothing is reported or moved aside.
    auto s = reopenQuietly();
    EXPECT_EQ(s->values().size(), 2u);
    EXPECT_EQ(s->getInt("puntos1"), 100);
    EXPECT_EQ(s->getString("username"), "Ana");
    EXPECT_FALSE(fs::exists(file + ".corrupt-1"));
}

// ---------------------------------------------------------------------------------------------
// Unusable files

/// Writes a file the settings cannot use.
using Spoiler = void (*)(const std::string& path);

// 3007 bytes that do not begin with the SQLite header.
void garbage(const std::string& path) { writeBytes(path, std::string(3000, '\x5a') + "not sql"); }

// Cuts a good file in half: the header stays believable while pages it counts on are gone. 300
// values of 100 characters are there to make the file span many pages.
void truncatedSave(const std::string& path) {
    {
        std::ostringstream quiet;
        auto s = SqliteSettings::open(path, quiet);
        for (int i = 0; i < 300; ++i) s->setString("k" + std::to_string(i), std::string(100, 'v'));
        s->save();
    }
    fs::resize_file(path, fs::file_size(path) / 2);
}

// A healthy database with someone else's table. The temporary `RawDb` lives to the end of the
// statement, so the file is closed on return.
void foreignSchema(const std::string& path) {
    RawDb(path).exec(
        "CREATE TABLE scores (name TEXT, points INT); INSERT INTO scores VALUES ('a', 1)");
}

// Table and layout number fit, but no `application_id` is set, and this alone must be enough to
// reject the file.
void sameTableOtherProgram(const std::string& path) {
    RawDb(path).exec(
        "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
        "PRAGMA user_version=1;");
}

// The table reads fine but the key index is damaged: the next save would fail for good.
void damagedIndex(const std::string& path) {
    {
        std::ostringstream quiet;
        auto s = SqliteSettings::open(path, quiet);
        for (int i = 0; i < 20; ++i) s->setInt("k" + std::to_string(i), i);
        s->save();
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    // SQLite itself creates this index for the text primary key, under a fixed name. The query
    // fetches the index's first page and the page size, which together give its place in the file.
    sqlite3_prepare_v2(
        db,
        "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master"
        " WHERE name = 'sqlite_autoindex_settings_1'",
        -1, &st, nullptr);
    sqlite3_step(st);
    const long page = sqlite3_column_int(st, 0), pageSize = sqlite3_column_int(st, 1);
    sqlite3_finalize(st);
    sqlite3_close(db);
    // Page 1 holds the file header and the schema. Damaging that would test a broken database, not
    // a broken index.
    ASSERT_GT(page, 1);
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    // Pages count from 1: with a page size of 4096, page 3 starts at byte 8192.
    f.seekp((page - 1) * pageSize);
    const std::string junk(static_cast<std::size_t>(pageSize), '\x7f');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

// The reverse of the unmarked table: the marks are right but the `type` column is missing.
void wrongColumns(const std::string& path) {
    RawDb(path).exec(
        "CREATE TABLE settings (key TEXT PRIMARY KEY, value);"
        "PRAGMA application_id=1299333740; PRAGMA user_version=1;");
}

// One unknown type, `bool`, condemns the whole file, even though the row beside it is good.
void badRow(const std::string& path) {
    {
        std::ostringstream quiet;
        auto s = SqliteSettings::open(path, quiet);
        s->setInt("puntos1", 5);
        s->save();
    }
    RawDb(path).exec("INSERT INTO settings VALUES ('flag', 'bool', 1)");
}

// 4294967296 is 2^32. Cut down to 32 bits it would quietly become 0, so the range has to be
// checked before the value is narrowed. Opening alone creates the table that the insert needs; no
// save is made.
void intOutOfRange(const std::string& path) {
    {
        std::ostringstream quiet;
        SqliteSettings::open(path, quiet);
    }
    RawDb(path).exec("INSERT INTO settings VALUES ('big', 'int', 4294967296)");
}

// Raises the layout number from 1 to 2. A file from a later layout must be kept aside, not read or
// overwritten.
void newerLayout(const std::string& path) {
    {
        std::ostringstream quiet;
        SqliteSettings::open(path, quiet);
    }
    RawDb(path).exec("PRAGMA user_version=2");
}

TEST_F(SqliteSettingsTest, AnUnusableFileIsMovedAsideAndTheGameStartsEmpty) {
    struct SpoilCase {
        const char* what;
        Spoiler spoil;
    };
    const SpoilCase cases[] = {
        {"garbage bytes", garbage},
        {"truncated file", truncatedSave},
        {"damaged index", damagedIndex},
        {"database with a foreign schema", foreignSchema},
        {"our table in a database not marked as ours", sameTableOtherProgram},
        {"settings table with other columns", wrongColumns},
        {"row of an unknown type", badRow},
        {"int out of range", intOutOfRange},
        {"layout of a newer version", newerLayout},
    };
    for (const SpoilCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Also removes the previous case's `.corrupt-1`; otherwise the next file would be moved to
        // a higher number.
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        c.spoil(file);
        // Read before opening, so the moved file can be compared byte for byte with what the
        // spoiler left.
        const std::string original = readBytes(file);
        ASSERT_FALSE(original.empty());

        err.str("");
        auto s = open();
        EXPECT_TRUE(s->values().empty());
        const std::string aside = file + ".corrupt-1";
        // The space matters: the new name begins with the old one, so without it a message naming
        // only the moved file would pass.
        EXPECT_NE(err.str().find(file + " "), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(aside), std::string::npos) << err.str();
        EXPECT_EQ(readBytes(aside), original) << "the unusable file must be kept as it was";

        // The new file works like a first start.
        s->setInt("puntos1", 42);
        ASSERT_TRUE(s->save());
        s.reset();
        EXPECT_EQ(reopenQuietly()->getInt("puntos1"), 42);
    }
}

// A number counts as taken even when just a journal of that name exists. Here 1 is used by a file
// and 2 by a journal, so the new copy becomes 3.
TEST_F(SqliteSettingsTest, AnEarlierCopyMovedAsideIsNeverOverwritten) {
    writeBytes(file + ".corrupt-1", "first");
    writeBytes(file + ".corrupt-2-journal", "journal of the second");
    writeBytes(file, "second garbage, long enough to be read as a header of some file");
    open();
    EXPECT_EQ(readBytes(file + ".corrupt-1"), "first");
    EXPECT_EQ(readBytes(file + ".corrupt-2-journal"), "journal of the second");
    EXPECT_EQ(readBytes(file + ".corrupt-3"),
              "second garbage, long enough to be read as a header of some file");
    EXPECT_NE(err.str().find(file + ".corrupt-3"), std::string::npos) << err.str();
}

TEST_F(SqliteSettingsTest, AnUnreadableFileIsMovedAside) {
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not stop root";
    writeBytes(file, "anything");
    // Without permissions the file cannot be opened, but it can still be renamed, because that
    // needs rights on the folder and not on the file.
    chmod(file.c_str(), 0);
    auto s = open();
    EXPECT_TRUE(s->values().empty());
    EXPECT_TRUE(fs::exists(file + ".corrupt-1"));
    EXPECT_NE(err.str().find(file + ".corrupt-1"), std::string::npos) << err.str();
    s->setInt("a", 1);
    EXPECT_TRUE(s->save());
}

TEST_F(SqliteSettingsTest, AFileLockedAtStartIsNeitherMovedNorWrittenOver) {
    {
        auto s = open();
        s->setString("username", "Ana");
        ASSERT_TRUE(s->save());
    }
    std::unique_ptr<SqliteSettings> s;
    {
        RawDb other(file);
        // The exclusive lock keeps readers out as well. The `DELETE` matches no rows, so the
        // content stays the same.
        ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE; DELETE FROM settings WHERE 0;"));
        s = open();
    }
    EXPECT_TRUE(s->values().empty());
    // The block outlives the lock. The other connection is already closed, yet saving is still
    // refused, because this object did not get to read `username` and would replace the file's
    // values with its own.
    EXPECT_TRUE(s->isSaveBlocked());
    EXPECT_NE(err.str().find(file), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(file + ".corrupt-1"));
    s->setString("username", "Bob");
    EXPECT_FALSE(s->save());
    EXPECT_EQ(reopenQuietly()->getString("username"), "Ana");
}

TEST_F(SqliteSettingsTest, AMissingFolderIsCreatedAndAnEmptyFileIsAFirstStart) {
    // Neither `a` nor `a/b` exists yet.
    const std::string nested = dir / "a/b/settings.db";
    std::ostringstream quiet;
    auto s = SqliteSettings::open(nested, quiet);
    s->setInt("inta", 3);
    EXPECT_TRUE(s->save());
    EXPECT_EQ(quiet.str(), "");

    // A file of zero bytes holds nothing worth keeping, so it is used as a new one without a
    // message and without a copy set aside.
    writeBytes(file, "");
    auto empty = open();
    EXPECT_TRUE(empty->values().empty());
    EXPECT_EQ(err.str(), "");
    EXPECT_FALSE(fs::exists(file + ".corrupt-1"));
}

}  // namespace
}  // namespace mx
