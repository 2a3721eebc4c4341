// The files a run writes, against the real executable: an output is written into the file it
// names, never put in its place; it never names an input, the stored settings or another
// output, however spelled; a device, FIFO or folder is refused; and a write that fails (a
// file-size limit included) is reported with exit code 4, never a silent success or a signal.
// Also what a run shows of a player's text: log lines on a terminal, typed names, mail hosts
// and shared pictures' addresses.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "SceneTestSupport.h"
#include "core/object/Registry.h"
#include "core/scene/DataError.h"
#include "core/scene/Runner.h"

namespace mx::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

const std::string kBuildList = R"({"scenes": [{"index": 0, "name": "a", "file": "a.json"}]})";
// A name field with the name-entry screen on it, the test mail and the picture share.
const std::string kScene = R"({"objects": [{"name": "Canvas", "components": [
    {"type": "InputField", "fields": {"characterLimit": 24}},
    {"type": "MMPlayLevel1", "fields": {"name": "Canvas"}},
    {"type": "correoPrueba"}, {"type": "ShareImageCanvas"}]}]})";

struct Outcome {
    int code = -1;
    std::string out, err;
};

std::string shellWord(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class OutputSafety : public ::testing::Test {
protected:
    /// How the game is started: as is, under a file-size limit of 0 (its standard error then
    /// reaches err.txt through a pipe, which the limit does not cut), or on a terminal
    /// (script(1); standard output and error both reach Outcome::out).
    enum class Start { Plain, NoFileSpace, Terminal };

    /// `morbelix --headless --root d --frames 3 ARGS` in the temporary folder (`--frames` when
    /// ARGS has none) with the small data folder and `files` written first, `env` set.
    Outcome play(const Files& files, std::vector<std::string> args, const std::string& env = "",
                 Start start = Start::Plain) {
        tmp_.write("d/scenes/build.json", kBuildList);
        tmp_.write("d/scenes/a.json", kScene);
        for (const auto& [path, text] : files) tmp_.write(path, text);
        if (std::find(args.begin(), args.end(), "--frames") == args.end())
            args.insert(args.begin(), {"--frames", "3"});
        std::string game = env + " timeout -k 5 60 " +
                           shellWord(std::string(MX_BINARY_DIR) + "/morbelix") +
                           " --headless --root d";
        for (const auto& a : args) game += " " + shellWord(a);
        std::string line = "cd " + shellWord(tmp_.path().string()) + " && ";
        if (start == Start::NoFileSpace)
            line += "( (ulimit -f 0; exec " + game +
                    ") 2>&1 >out.txt; echo $? >code.txt ) | cat >err.txt; exit $(cat code.txt)";
        else if (start == Start::Terminal)
            line += "script -qec " + shellWord(game) + " /dev/null >out.txt 2>err.txt";
        else
            line += game + " >out.txt 2>err.txt";
        const int status = std::system(line.c_str());
        Outcome o;
        o.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        o.out = readText(file("out.txt"));
        o.err = readText(file("err.txt"));
        return o;
    }
    [[nodiscard]] std::string file(const std::string& name) const {
        return (tmp_.path() / name).string();
    }
    /// A device that acts like /dev/`name` (character device 1, `minor`). Run as root, a game
    /// that still replaced its outputs would replace the machine's own /dev/null, so root gets
    /// a node of its own here; anyone else cannot replace /dev's.
    [[nodiscard]] std::string device(const std::string& name, unsigned minor) const {
        if (geteuid() != 0) return "/dev/" + name;
        const std::string own = (devices_.path() / name).string();
        if (!fs::exists(own) && mknod(own.c_str(), S_IFCHR | 0666, makedev(1, minor)) != 0)
            ADD_FAILURE() << "cannot make the device " << own;
        return own;
    }
    void clear() {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(tmp_.path(), ec))
            fs::remove_all(entry.path(), ec);
    }
    TempFolder tmp_;
    TempFolder devices_;
};

TEST_F(OutputSafety, AnOutputNeverNamesAnotherFileOfTheRunAndFailsWithExitCode4) {
    struct Case {
        const char* item;  ///< the report's number for the kind of output
        const char* name;
        Files files;
        std::vector<std::string> args;
        int code;
        std::string message;                 ///< must appear on standard error
        std::vector<std::string> kept = {};  ///< files that must still hold what the case wrote
        std::string env = {};                ///< variables set for the game
        Start start = Start::Plain;
    };
    const Files script = {{"s.txt", "0 key p\n"}};
    const Files scene = {{"m.json", kScene}};
    const Files settings = {{"sd/settings.db", "stored settings"}};
    const auto noSpace = Start::NoFileSpace;
    const std::string null = device("null", 3), full = device("full", 7);
    const Case cases[] = {
        {"1",
         "--screenshot naming the input script",
         script,
         {"--input", "s.txt", "--screenshot", "s.txt"},
         kExitBadArguments,
         "--screenshot \"s.txt\" would write over the input script",
         {"s.txt"}},
        {"1",
         "a script's screenshot naming the scene file",
         {{"m.json", kScene}, {"s.txt", "1f screenshot ./m.json\n"}},
         {"--scene", "m.json", "--input", "s.txt"},
         kExitBadArguments,
         "s.txt:1: screenshot \"./m.json\" would write over the scene file",
         {"m.json", "s.txt"}},
        {"1",
         "a script's screenshot naming the trace",
         {{"s.txt", "1f screenshot t.jsonl\n"}},
         {"--input", "s.txt", "--trace", "t.jsonl"},
         kExitBadArguments,
         "s.txt:1: screenshot \"t.jsonl\" would write over the trace"},
        {"1",
         "a script's dump naming the game's data",
         {{"s.txt", "1f dump d/scenes/a.json\n"}},
         {"--input", "s.txt"},
         kExitBadArguments,
         "would write over the game's data",
         {"d/scenes/a.json"}},
        {"1",
         "--screenshot /dev/null",
         {},
         {"--screenshot", null},
         kExitOutputFailed,
         "--screenshot: cannot write " + quoteText(null) + ": a device, not a regular file"},
        {"1",
         "--screenshot /dev/full",
         {},
         {"--screenshot", full},
         kExitOutputFailed,
         "cannot write " + quoteText(full) + ": a device, not a regular file"},
        {"1",
         "--screenshot in a missing folder",
         {},
         {"--screenshot", "nada/x.png"},
         kExitOutputFailed,
         "cannot write \"nada/x.png\": its folder \"nada\" does not exist"},
        {"1",
         "--dump naming a folder",
         {},
         {"--dump", "d"},
         kExitOutputFailed,
         "--dump: cannot write \"d\": a folder, not a regular file"},
        {"1",
         "a script's dump to a device",
         {{"s.txt", "1f dump " + full + "\n"}},
         {"--input", "s.txt"},
         kExitOutputFailed,
         "s.txt:1: dump: cannot write " + quoteText(full) + ": a device"},
        {"2",
         "--record naming the input script",
         script,
         {"--input", "s.txt", "--record", "s.txt"},
         kExitBadArguments,
         "--record \"s.txt\" would write over the input script",
         {"s.txt"}},
        {"2",
         "--record naming the input script another way",
         script,
         {"--input", "s.txt", "--record", "d/../s.txt"},
         kExitBadArguments,
         "would write over the input script",
         {"s.txt"}},
        {"2",
         "--record naming the scene file",
         scene,
         {"--scene", "m.json", "--record", "m.json"},
         kExitBadArguments,
         "--record \"m.json\" would write over the scene file",
         {"m.json"}},
        {"2",
         "--record naming the trace",
         {},
         {"--trace", "t.jsonl", "--record", "./t.jsonl"},
         kExitBadArguments,
         "--record \"./t.jsonl\" would write over the trace"},
        {"2",
         "--record naming the dump",
         {},
         {"--dump", "x.json", "--record", "x.json"},
         kExitBadArguments,
         "--record \"x.json\" would write over the dump"},
        {"2",
         "--record /dev/full",
         {},
         {"--record", full},
         kExitOutputFailed,
         "--record: cannot write " + quoteText(full) + ": a device, not a regular file"},
        {"3",
         "--dump naming the settings file",
         settings,
         {"--data-dir", "sd", "--dump", "sd/settings.db"},
         kExitBadArguments,
         "--dump \"sd/settings.db\" would write over the stored settings",
         {"sd/settings.db"}},
        {"3",
         "--record naming the settings file another way",
         settings,
         {"--data-dir", "sd", "--record", "sd/./settings.db"},
         kExitBadArguments,
         "would write over the stored settings",
         {"sd/settings.db"}},
        {"3",
         "--screenshot naming the settings file of the default data folder",
         settings,
         {"--screenshot", "sd/settings.db"},
         kExitBadArguments,
         "would write over the stored settings",
         {"sd/settings.db"},
         "MORBELIX_DATA_HOME=sd"},
        {"4",
         "--dump past a file-size limit",
         {},
         {"--dump", "x.json"},
         kExitOutputFailed,
         "dump: cannot write \"x.json\": File too large",
         {},
         {},
         noSpace},
        {"4",
         "--trace past a file-size limit",
         {},
         {"--trace", "t.jsonl"},
         kExitOutputFailed,
         "cannot write the trace file \"t.jsonl\": File too large",
         {},
         {},
         noSpace},
        {"4",
         "--screenshot past a file-size limit",
         {},
         {"--screenshot", "x.png"},
         kExitOutputFailed,
         "screenshot \"x.png\": cannot write \"x.png\": File too large",
         {},
         {},
         noSpace},
        {"4",
         "--record past a file-size limit",
         {},
         {"--autopilot", "--record", "r.txt"},
         kExitOutputFailed,
         "--record: cannot write \"r.txt\": File too large",
         {},
         {},
         noSpace},
        {"4",
         "a script's dump past a file-size limit",
         {{"s.txt", "1f dump x.json\n"}},
         {"--input", "s.txt"},
         kExitOutputFailed,
         "s.txt:1: dump: cannot write \"x.json\": File too large",
         {},
         {},
         noSpace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("item ") + c.item + ": " + c.name);
        clear();
        const Outcome r = play(c.files, c.args, c.env, c.start);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_THAT(r.err, HasSubstr(c.message));
        for (const std::string& name : c.kept) {
            const auto given = c.files.find(name);
            EXPECT_EQ(readText(file(name)), given != c.files.end() ? given->second : kScene)
                << name;
        }
    }
    // Nothing refused was replaced or made.
    struct stat st {};
    ASSERT_EQ(stat(null.c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_FALSE(fs::exists(file("nada")));
}

TEST_F(OutputSafety, ARegularFileIsWrittenInPlaceThroughItsLinks) {
    // A hard link and a symbolic link share the file: both show what the run wrote there, and
    // the symbolic link stays a link. What the file held before is gone, however long.
    tmp_.write("shot.png", "old picture");
    tmp_.write("real.json", std::string(1 << 20, 'x'));  // longer than the dump: it must go
    fs::create_hard_link(file("shot.png"), file("alias.png"));
    fs::create_symlink("real.json", file("link.json"));
    const Outcome r = play({}, {"--screenshot", "shot.png", "--dump", "link.json"});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    EXPECT_EQ(readText(file("alias.png")).substr(0, 4), "\x89PNG");
    EXPECT_TRUE(fs::equivalent(file("alias.png"), file("shot.png")));
    EXPECT_TRUE(fs::is_symlink(file("link.json")));
    EXPECT_TRUE(Json::parse(readText(file("real.json")))["objects"].is_array());
}

TEST_F(OutputSafety, AFileThatMayNotBeWrittenIsLeftAsItIs) {
    // Its folder may be written, so a new file could have been put in its place.
    if (geteuid() == 0) GTEST_SKIP() << "root writes every file";
    const std::string kept = tmp_.write("ro.png", "a picture to keep");
    chmod(kept.c_str(), 0444);
    const Outcome r = play({}, {"--screenshot", "ro.png"});
    EXPECT_EQ(r.code, kExitOutputFailed);
    EXPECT_THAT(r.err, HasSubstr("cannot write \"ro.png\": Permission denied"));
    EXPECT_EQ(readText(kept), "a picture to keep");
}

TEST_F(OutputSafety, AFifoIsRefusedWithoutWaitingForAReader) {
    ASSERT_EQ(mkfifo(file("f").c_str(), 0600), 0);
    const Outcome r = play({{"s.txt", "1f screenshot f\n"}}, {"--input", "s.txt"});
    EXPECT_EQ(r.code, kExitOutputFailed);
    EXPECT_THAT(r.err, HasSubstr("cannot write \"f\": a FIFO, not a regular file"));
}

TEST_F(OutputSafety, ControlCharactersOfALogLineNeverReachATerminal) {
    // Item 11: a typed name that would retitle the terminal, logged by the name screen. On a
    // terminal it shows escaped; into a file or a pipe the log keeps it as typed.
    const std::string name =
        "\x1b]0;pwned\x07"
        "Ana";
    const Files files = {
        {"s.txt", "0 type Canvas \"" + name + "\"\n1f call Canvas MMPlayLevel1 GamePlay\n"}};
    const Outcome piped = play(files, {"--input", "s.txt"});
    EXPECT_THAT(piped.out, HasSubstr(name + "\n"));
    const Outcome terminal = play(files, {"--input", "s.txt"}, "", Start::Terminal);
    EXPECT_THAT(terminal.out, HasSubstr("\\x1b]0;pwned\\x07Ana"));
    EXPECT_THAT(terminal.out, Not(HasSubstr("\x1b")));
}

TEST_F(OutputSafety, ATypedNameIsCutBetweenCharacters) {
    // Item 12: 23 letters and then a letter with a combining accent and a family emoji, typed
    // into a field of 24 code points: the accented letter (two code points) does not fit whole,
    // so it goes with its accent, and the family after it.
    const std::string typed = std::string(23, 'a') + "e\u0301\U0001F468\u200D\U0001F469";
    const Outcome r = play({{"s.txt", "0 type Canvas \"" + typed + "\"\n"}},
                           {"--input", "s.txt", "--dump", "x.json"});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    const Json dump = readJsonFile(file("x.json"));
    EXPECT_EQ(dump["objects"][0]["components"][0]["fields"]["text"], std::string(23, 'a'));
}

TEST_F(OutputSafety, WhatTheTraceShowsOfAddressesHoldsNoSecretAndNamesFilesWhole) {
    // Item 13: a mail host with a user and password in it shows without them. Item 10: a shared
    // picture in a data folder named relatively is offered by its absolute path.
    const Files files = {{"s.txt",
                          "0 setting smtpHost string \"smtp://ana:secreto@mail.example\"\n"
                          "0 setting smtpFrom string a@mail.example\n"
                          "0 setting smtpTo string b@mail.example\n"
                          "0 call Canvas correoPrueba Main\n"
                          "0 call Canvas ShareImageCanvas ShareScreenshot\n"}};
    const Outcome r = play(files, {"--input", "s.txt", "--frames", "100", "--trace", "t.jsonl"},
                           "MORBELIX_DATA_HOME=reldata");
    ASSERT_EQ(r.code, kExitOk) << r.err;
    std::string host, stream;
    for (const std::string& line : readLines(file("t.jsonl"))) {
        const Json e = Json::parse(line);
        if (e["kind"] == "mailRequested") host = e["host"];
        if (e["kind"] == "intentSent") stream = e["stream"];
    }
    EXPECT_EQ(host, "smtp://mail.example");
    EXPECT_THAT(readText(file("t.jsonl")), Not(HasSubstr("secreto")));
    const std::string folder = fs::canonical(tmp_.path()).string() + "/reldata/";
    EXPECT_EQ(stream.substr(0, 7 + folder.size()), "file://" + folder);
}

}  // namespace
}  // namespace mx::test
