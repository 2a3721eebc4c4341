// Stored settings survive being killed: a child process saves changed settings in a loop and is
// killed with SIGKILL at random moments; after each kill the file opens cleanly and holds
// either the last save the child finished or the one it was in the middle of, never a mix.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <sstream>

#include "platform/sqlite/SqliteSettings.h"
#include "tests/settings/TempFolder.h"

namespace mx {
namespace {

constexpr int kKeys = 20;

/// Save number `n`: every key holds n, and a text whose length and letter change with n, so
/// that saves rewrite several pages.
void fill(Settings& s, int n) {
    for (int k = 0; k < kKeys; ++k) s.setInt("k" + std::to_string(k), n);
    s.setString("texto", std::string(static_cast<std::size_t>(200 + (n * 37) % 3000),
                                     static_cast<char>('a' + n % 26)));
    s.setFloat("n", static_cast<float>(n));
}

/// The save number the settings hold, or -1 when they are not one whole save.
int saveNumber(const Settings& s) {
    if (s.values().size() != kKeys + 2) return -1;
    const int n = s.getInt("k0");
    for (int k = 0; k < kKeys; ++k)
        if (s.getInt("k" + std::to_string(k)) != n) return -1;
    MemorySettings expected;
    fill(expected, n);
    return s.values() == expected.values() ? n : -1;
}

TEST(SettingsDurability, EveryKillLeavesThePreviousSaveOrTheNewOne) {
    test::TempFolder dir;
    ASSERT_TRUE(dir.valid());
    const std::string file = dir / SqliteSettings::kFileName;
    {
        std::ostringstream quiet;
        auto s = SqliteSettings::open(file, quiet);
        fill(*s, 0);
        ASSERT_TRUE(s->save());
    }
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> delayUs(0, 25000);
    int held = 0;  // the save the file holds
    for (int round = 0; round < 100; ++round) {
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(acks[0]);
            std::ostringstream quiet;
            auto s = SqliteSettings::open(file, quiet);
            const int ready = -1;
            if (write(acks[1], &ready, sizeof ready) != sizeof ready) _exit(4);
            for (int n = held + 1;; ++n) {
                fill(*s, n);
                if (!s->save()) _exit(3);
                if (write(acks[1], &n, sizeof n) != sizeof n) _exit(4);
            }
        }
        close(acks[1]);
        // Most kills come while saving, some while the child still opens the file.
        int n = 0;
        if (round % 10 != 0) {
            ASSERT_EQ(read(acks[0], &n, sizeof n), static_cast<ssize_t>(sizeof n));
        }
        usleep(static_cast<useconds_t>(delayUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself: " << status;
        int finished = held;
        while (read(acks[0], &n, sizeof n) == sizeof n)
            if (n >= 0) finished = n;
        close(acks[0]);

        std::ostringstream err;
        auto s = SqliteSettings::open(file, err);
        EXPECT_EQ(err.str(), "") << "round " << round;
        const int now = saveNumber(*s);
        ASSERT_TRUE(now == finished || now == finished + 1)
            << "round " << round << ": holds save " << now << " after save " << finished;
        held = now;
    }
    EXPECT_FALSE(std::filesystem::exists(file + ".corrupt-1"));
    EXPECT_GT(held, 10) << "the children hardly saved at all";
}

}  // namespace
}  // namespace mx
