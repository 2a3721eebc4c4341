// The data folder's resolution order: option, own variable, XDG data home, home folder.
#include <gtest/gtest.h>

#include "core/services/DataFolder.h"
#include "tests/settings/TempFolder.h"

namespace mx {
namespace {

// Checks which folder dataFolder picks by feeding it a table of options and environment variables,
// one row at a time. Each row sets all three variables itself, so the environment the tests run in
// cannot change a result, and its EnvGuard puts the old values back before the next row starts. A
// second test covers having no option and none of the variables.
struct FolderCase {
    const char* what;
    const char* option;
    const char* own;   // MORBELIX_DATA_HOME, null: unset
    const char* xdg;   // XDG_DATA_HOME
    const char* home;  // HOME
    const char* expected;
};

TEST(DataFolder, FirstSourceThatIsSetWins) {
    const FolderCase cases[] = {
        {"option beats everything", "/opt/data", "/own", "/xdg", "/home/u", "/opt/data"},
        {"own variable beats XDG", "", "/own", "/xdg", "/home/u", "/own"},
        {"empty own variable is skipped", "", "", "/xdg", "/home/u", "/xdg/morbelix"},
        {"XDG data home", "", nullptr, "/xdg", "/home/u", "/xdg/morbelix"},
        {"relative XDG data home is ignored", "", nullptr, "rel/xdg", "/home/u",
         "/home/u/.local/share/morbelix"},
        {"empty XDG data home", "", nullptr, "", "/home/u", "/home/u/.local/share/morbelix"},
        {"home folder", "", nullptr, nullptr, "/home/u", "/home/u/.local/share/morbelix"},
    };
    for (const FolderCase& c : cases) {
        test::EnvGuard env;
        // Null unsets the variable, while "" leaves it set but empty; the table has both, and
        // either one moves the choice on to the next source.
        env.set("MORBELIX_DATA_HOME", c.own);
        env.set("XDG_DATA_HOME", c.xdg);
        env.set("HOME", c.home);
        EXPECT_EQ(dataFolder(c.option), c.expected) << c.what;
    }
}

TEST(DataFolder, WithoutHomeVariableStillEndsInMorbelix) {
    test::EnvGuard env;
    env.set("MORBELIX_DATA_HOME", nullptr);
    env.set("XDG_DATA_HOME", nullptr);
    env.set("HOME", nullptr);
    const std::string folder = dataFolder("");
    EXPECT_FALSE(folder.empty());
    EXPECT_NE(folder.find("morbelix"), std::string::npos) << folder;
}

}  // namespace
}  // namespace mx
