// Damaged data, scripts and command lines against the real executable: each is refused with a
// clear message and its documented exit code, or runs without losing output. One case for each
// kind of input that once crashed the game, hung it or lost its output.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "SceneTestSupport.h"
#include "core/scene/DataError.h"
#include "core/scene/Runner.h"
#include "platform/sqlite/SqliteSettings.h"

namespace mx::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using Files = std::map<std::string, std::string>;

// The build list and scene below are what run() writes first, so a case that damages one file
// still has a valid other one.
const std::string kBuildList = R"({"scenes": [{"index": 0, "name": "a", "file": "a.json"}]})";
// The input field must stay the first component of the first object: the UTF-8 test types into
// "Canvas" and reads the text back from objects[0], components[0].
const std::string kScene =
    R"({"objects": [{"name": "Canvas", "components": [{"type": "InputField"}]}]})";

// Builds the text by plain repetition, so a depth of thousands costs no recursion in the test
// itself. With an object as the inner part, depth 100 gives 101 nested objects.
std::string nested(const std::string& open, const std::string& inner, const std::string& close,
                   int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += inner;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

// Takes the objects as a comma-separated list without the enclosing brackets, so a caller can join
// several.
std::string sceneWith(const std::string& objects) { return R"({"objects": [)" + objects + "]}"; }

// One row of the table: what is written, how the game is started, and how it must end. An empty
// message list checks no wording, but the length limit on standard error still applies.
struct Case {
    const char* item;  ///< the kind of bad input, by the number of its report
    const char* name;
    Files files;  ///< written over a small valid data folder (root "d")
    std::vector<std::string> args;
    int code;
    std::vector<std::string> messages;  ///< each must appear on standard error
    bool scriptKept = false;            ///< s.txt must still hold what the case wrote
};

using Result = GameExit;

// Runs the game on a data folder that is valid except for what a test overwrites. The temporary
// folder belongs to the fixture, so a test can put files there before run() and read dumps from it
// afterwards.
class BadInput : public SceneTest {
protected:
    // Defaults are written before the case's files, so a file with the same path replaces the
    // default. Nothing is removed here: other files from before the call, such as a settings
    // store, are still there for the game.
    Result run(const Files& files, const std::vector<std::string>& args) {
        tmp_.write("d/scenes/build.json", kBuildList);
        tmp_.write("d/scenes/a.json", kScene);
        for (const auto& [path, text] : files) tmp_.write(path, text);
        std::vector<std::string> all = {"--root", "d"};
        // Without a limit from the case, the run is held to 3 frames so that it ends by itself. A
        // case that tests --frames or --seconds must be the only one to give it, or the added
        // value would sit beside the one under test.
        if (std::find(args.begin(), args.end(), "--frames") == args.end() &&
            std::find(args.begin(), args.end(), "--seconds") == args.end())
            all.insert(all.end(), {"--frames", "3"});
        all.insert(all.end(), args.begin(), args.end());
        return runGame(tmp_, all);
    }
    TempFolder tmp_;
};

TEST_F(BadInput, IsRefusedWithItsExitCodeAndAShortMessage) {
    // Longer than the 255 bytes that common Linux file systems allow for a name, so opening it
    // fails with "File name too long" rather than with a plain missing file.
    const std::string longName(300, 'x');
    // Large enough that a message quoting the whole value would far exceed the 600 characters
    // allowed below; the row expects just the start of it.
    const std::string bigString(5'000'000, 'v');
    // Two components without the list's brackets, for the row whose object needs a body with an
    // outline.
    const std::string body = R"({"type": "Body"}, {"type": "BoxCollider"})";
    // Some rows sit just past one limit while keeping clear of another. 100 wrappers cost two JSON
    // levels each, about 203 with the rest, so they pass the 256-level limit and meet the one for
    // objects; 3000 wrappers meet the JSON limit first. Scale 10000 times position 100000 puts a
    // child at 1e9, though both values are in range. Rate 100000 times lifetime 10 is a million
    // particles against 5000. The seed 18446744073709551616 is one more than 64 unsigned bits
    // hold.
    const Case cases[] = {
        {"1",
         "number out of range",
         {{"d/scenes/a.json",
           sceneWith(R"({"name": "X", "transform": {"position": [1e999, 0]}})")}},
         {},
         kExitBadData,
         {"a.json: malformed JSON at line 1, column", "out of range: \"1e999\""}},
        {"1",
         "number out of range in an asset file",
         {{"d/assets/a.json", R"({"sounds": [{"name": "s", "length": -1e999}]})"}},
         {},
         kExitBadData,
         {"assets/a.json: malformed JSON", "out of range"}},
        {"2",
         "children nested 3000 deep",
         {{"d/scenes/a.json",
           sceneWith(nested(R"({"name": "n", "children": [)", R"({"name": "h"})", "]}", 3000))}},
         {},
         kExitBadData,
         {"nested deeper than 256 levels"}},
        {"2",
         "objects nested 101 deep",
         {{"d/scenes/a.json",
           sceneWith(nested(R"({"name": "n", "children": [)", R"({"name": "h"})", "]}", 100))}},
         {},
         kExitBadData,
         {"objects nest deeper than 100 levels"}},
        {"3",
         "deeply nested bad value",
         {{"d/scenes/a.json",
           sceneWith(R"({"name": "X", "components": [{"type": "Text", "fields": {"text": )" +
                     nested("[", "", "]", 10000) + "}}]}")}},
         {},
         kExitBadData,
         {"nested deeper than 256 levels"}},
        {"3",
         "5 MB bad value",
         {{"d/scenes/a.json",
           sceneWith(R"({"name": "X", "components": [{"type": "Text", "fields": {"fontSize": ")" +
                     bigString + R"("}}]})")}},
         {},
         kExitBadData,
         {"field \"Text.fontSize\"", "\"vvvvvvvvvv"}},
        {"4",
         "collider's object at 1e39",
         {{"d/scenes/a.json",
           sceneWith(
               R"({"name": "X", "transform": {"position": [1e39, 0]}, "components": [{"type": "BoxCollider"}]})")}},
         {},
         kExitBadData,
         {"field \"transform.position\"", "from -100000 to 100000"}},
        {"4",
         "scale 1e30 over a child at 1e30",
         {{"d/scenes/a.json",
           sceneWith(
               R"({"name": "P", "transform": {"scale": 1e30}, "children": [{"name": "C", "transform": {"position": [1e30, 0]}, "components": [{"type": "CircleCollider"}]}]})")}},
         {},
         kExitBadData,
         {"field \"transform.", "expected numbers from -"}},
        {"4",
         "in-range values whose product leaves the world",
         {{"d/scenes/a.json",
           sceneWith(
               R"({"name": "P", "transform": {"scale": 10000}, "children": [{"name": "C", "transform": {"position": [100000, 0]}, "components": [)" +
               body + "]}]}")}},
         {},
         kExitBadData,
         {"object \"P/C\", field \"Body\"", "outside the world"}},
        {"4",
         "box offset 1e20",
         {{"d/scenes/a.json",
           sceneWith(
               R"({"name": "X", "components": [{"type": "Body"}, {"type": "BoxCollider", "fields": {"offset": [1e20, 0]}}]})")}},
         {},
         kExitBadData,
         {"field \"BoxCollider\"", "outline lies outside the world"}},
        {"4",
         "box size 1e38",
         {{"d/scenes/a.json",
           sceneWith(
               R"({"name": "X", "components": [{"type": "Body"}, {"type": "BoxCollider", "fields": {"size": [1e38, 1e38]}}]})")}},
         {},
         kExitBadData,
         {"outline is larger than the world"}},
        {"4",
         "a template's outline",
         {{"d/scenes/templates/t.json",
           R"({"templates": [{"name": "T", "components": [{"type": "CircleCollider", "fields": {"radius": 1e30}}]}]})"}},
         {},
         kExitBadData,
         {"t.json: object \"T\", field \"CircleCollider\""}},
        {"5",
         "build list file of 300 characters",
         {{"d/scenes/build.json",
           R"({"scenes": [{"index": 0, "name": "a", "file": ")" + longName + R"("}]})"}},
         {},
         kExitBadData,
         {"scenes[0].file", "File name too long"}},
        {"5",
         "--scene of 300 characters",
         {},
         {"--scene", longName + ".json"},
         kExitBadArguments,
         {"no scene file", "File name too long"}},
        {"7",
         "script time 1e30",
         {{"s.txt", "1e30 dump x.json\n"}},
         {"--input", "s.txt"},
         kExitBadArguments,
         {"s.txt:1: a time after the longest run"}},
        {"7",
         "script frame count past the longest run",
         {{"s.txt", "99999999999f quit\n"}},
         {"--input", "s.txt"},
         kExitBadArguments,
         {"s.txt:1: a time after the longest run"}},
        {"7",
         "--seconds inf",
         {},
         {"--seconds", "inf"},
         kExitBadArguments,
         {"--seconds must be a number from 0 to 16666666, got \"inf\""}},
        {"7",
         "--seconds 1e308",
         {},
         {"--seconds", "1e308"},
         kExitBadArguments,
         {"--seconds must be a number"}},
        {"7", "--frames ''", {}, {"--frames", ""}, kExitBadArguments, {"--frames needs a value"}},
        {"7",
         "--frames out of range",
         {},
         {"--frames", "99999999999999999999"},
         kExitBadArguments,
         {"--frames must be a whole number from 0 to 1000000000"}},
        {"7",
         "--seed -1",
         {},
         {"--seed", "-1"},
         kExitBadArguments,
         {"--seed must be a whole number"}},
        {"7",
         "--seed 2^64",
         {},
         {"--seed", "18446744073709551616"},
         kExitBadArguments,
         {"--seed must be a whole number"}},
        {"7",
         "timescale 1e-38",
         {{"s.txt", "0 timescale 1e-38\n"}},
         {"--input", "s.txt"},
         kExitOk,
         {}},
        {"8",
         "--dump /dev/full",
         {},
         {"--dump", "/dev/full"},
         kExitOutputFailed,
         {"--dump: cannot write \"/dev/full\": a device, not a regular file"}},
        {"8",
         "--trace /dev/full",
         {},
         {"--trace", "/dev/full"},
         kExitOutputFailed,
         {"--trace: cannot write \"/dev/full\": a device, not a regular file"}},
        {"8",
         "script dump to a full disk",
         {{"s.txt", "1f dump /dev/full\n"}},
         {"--input", "s.txt"},
         kExitOutputFailed,
         {"s.txt:1: dump: cannot write \"/dev/full\""}},
        {"8", "--scene ''", {}, {"--scene", ""}, kExitBadArguments, {"--scene needs a value"}},
        {"8", "--dump ''", {}, {"--dump", ""}, kExitBadArguments, {"--dump needs a value"}},
        {"8",
         "--trace naming the input script",
         {{"s.txt", "0 quit\n"}},
         {"--input", "s.txt", "--trace", "./s.txt"},
         kExitBadArguments,
         {"--trace \"./s.txt\" would write over the input script"},
         true},
        {"8",
         "--dump naming the scene file",
         {{"m.json", kScene}},
         {"--scene", "m.json", "--dump", "m.json"},
         kExitBadArguments,
         {"would write over the scene file"}},
        {"4",
         "a particle stream of a million particles alive at once",
         {{"d/scenes/a.json",
           sceneWith(
               R"({"name": "C", "components": [{"type": "ParticleSystem", "fields": {"rate": 100000, "lifetime": 10}}]})")}},
         {},
         kExitBadData,
         {"object \"C\"", "rate times lifetime must be at most 5000"}},
        {"4",
         "looks and motions of the screen's widgets out of their range",
         {{"d/scenes/a.json",
           sceneWith(
               R"({"name": "B", "components": [{"type": "Image"}, {"type": "Button", "fields": {"hoverScale": 1e30}}]})")}},
         {},
         kExitBadData,
         {"object \"B\"", "hoverScale and pressedScale must be from 0 to 10"}},
        {"4",
         "a pulse longer than its period",
         {{"d/scenes/a.json",
           sceneWith(
               R"({"name": "M", "components": [{"type": "Pulse", "fields": {"period": 1, "length": 2}}]})")}},
         {},
         kExitBadData,
         {"object \"M\"", "length from 0 to the period"}},
        {"4",
         "a count that never ends",
         {{"d/scenes/a.json",
           sceneWith(
               R"({"name": "P", "components": [{"type": "Text"}, {"type": "CountUp", "fields": {"duration": 1e30}}]})")}},
         {},
         kExitBadData,
         {"object \"P\"", "duration must be from 0 to 60 seconds"}},
        {"8",
         "missing --scene file",
         {},
         {"--scene", "nada.json"},
         kExitBadArguments,
         {"no scene file \"nada.json\""}},
    };
    for (const Case& c : cases) {
        // Names the row in a failure, since the checks below are shared by the whole table.
        SCOPED_TRACE(std::string("item ") + c.item + ": " + c.name);
        std::error_code ec;
        // Each row starts from an empty folder. Otherwise a damaged asset, template or script from
        // an earlier row would still be there, and this row could be refused for the wrong reason.
        // The error code overload keeps a failed removal from throwing.
        std::filesystem::remove_all(tmp_.path(), ec);
        const Result r = run(c.files, c.args);
        // The text shown on a failure is cut, because a message that did repeat the 5 MB value
        // would flood the test log.
        EXPECT_EQ(r.code, c.code) << r.err.substr(0, 500);
        for (const auto& m : c.messages) EXPECT_THAT(r.err, HasSubstr(m));
        // One line or so: a message never repeats a whole bad value.
        EXPECT_LT(r.err.size(), 600u) << r.err.substr(0, 600);
        // The exit code alone does not show that the refusal came before the trace was opened for
        // writing, which would have emptied the script. That row spells the path "./s.txt" against
        // "s.txt", so comparing the two as plain text would not find the clash.
        if (c.scriptKept) {
            EXPECT_EQ(readText((tmp_.path() / "s.txt").string()), c.files.at("s.txt"));
        }
    }
}

TEST_F(BadInput, AnUnreadableSceneFileIsABadArgumentLikeAMissingOne) {
    // File permissions do not stop root from reading, so the scene would load and the test could
    // not show anything.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const std::string file = tmp_.write("m.json", kScene);
    // Takes away all permissions, the owner's included: the file exists but cannot be opened.
    // run() writes only under d/ here, so it leaves this file alone.
    chmod(file.c_str(), 0);
    const Result r = run({}, {"--scene", "m.json"});
    EXPECT_EQ(r.code, kExitBadArguments);
    EXPECT_THAT(r.err, HasSubstr("cannot read the scene file \"m.json\""));
}

TEST_F(BadInput, TextThatIsNotUtf8IsDumpedAsReplacementCharacters) {
    // Item 6: invalid UTF-8 typed into an input field, and stored in a setting's value and
    // key, then dumped.
    const std::string db = (tmp_.path() / "data" / "settings.db").string();
    {
        std::ostringstream quiet;
        auto s = SqliteSettings::open(db, quiet);
        // The byte ff never occurs in UTF-8, and the c3 ending the key below starts a two-byte
        // character that never continues. One damages a value, the other a key.
        s->setString("username", "Ana\xff");
        s->setInt("k\xc3", 1);
        ASSERT_TRUE(s->save());
    }
    // In the typed text c3 wants a continuation byte, but 28 is a plain "(". The expected dump is
    // therefore a replacement character, the "(" kept, and a second replacement for ff. Both
    // script times fall within the default 3 frames.
    tmp_.write("s.txt", "0 type Canvas \"\xc3\x28\xff\"\n1f dump mid.json\n");
    const Result r = run(
        {}, {"--input", "s.txt", "--data-dir", "data", "--dump", "end.json", "--trace", "t.jsonl"});
    // Stops here on a failure, since the dumps read below may not exist.
    ASSERT_EQ(r.code, kExitOk) << r.err;
    // The script's dump and the one from --dump must treat the text alike.
    for (const char* file : {"mid.json", "end.json"}) {
        const Json dump = readJsonFile((tmp_.path() / file).string());
        EXPECT_EQ(dump["objects"][0]["components"][0]["fields"]["text"],
                  "\xef\xbf\xbd(\xef\xbf\xbd");
        EXPECT_EQ(dump["settings"]["username"], "Ana\xef\xbf\xbd");
        EXPECT_EQ(dump["settings"]["k\xef\xbf\xbd"], 1);
    }
    // Only the dump shows them so: the store keeps the bytes it was given.
    std::ostringstream quiet;
    // Opened again after the game has ended, and looked up by the raw key bytes: had the game
    // stored its replaced text, these reads would not find the original.
    auto stored = SqliteSettings::open(db, quiet);
    EXPECT_EQ(stored->getString("username"), "Ana\xff");
    EXPECT_EQ(stored->getInt("k\xc3"), 1);
}

TEST_F(BadInput, ADumpHoldsEveryStoredSetting) {
    // Item 9: a dump of 50,000 settings is whole (its speed is measured in bench/).
    {
        std::ostringstream quiet;
        auto s = SqliteSettings::open((tmp_.path() / "data" / "settings.db").string(), quiet);
        // The keys k0 to k49999 are distinct, so none replaces another and the size of the dumped
        // object counts them exactly.
        for (int i = 0; i < 50000; ++i) s->setInt("k" + std::to_string(i), i);
        ASSERT_TRUE(s->save());
    }
    const Result r = run({}, {"--data-dir", "data", "--dump", "end.json"});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    const Json settings = readJsonFile((tmp_.path() / "end.json").string())["settings"];
    // An exact count also shows that the game added no setting of its own to the dump. The last
    // key is then checked for its value.
    EXPECT_EQ(settings.size(), 50000u);
    EXPECT_EQ(settings["k49999"], 49999);
}

TEST_F(BadInput, AMissingPictureFileIsReportedAgainstItsSprite) {
    // Item 11: one sprite's picture file is missing; the other sprite of its file is fine, and
    // the check finds both for the objects that show them.
    const std::string sprite = R"("width": 8, "height": 8, "file": "sprites/)";
    // Object B shows the sprite without a picture. Only uno.svg is written, so "dos", the second
    // sprite and thus index 1, is the one to be reported.
    const Files files = {
        {"d/assets/a.json", R"({"sprites": [{"name": "uno", )" + sprite +
                                R"(uno.svg"}, {"name": "dos", )" + sprite + R"(dos.svg"}]})"},
        {"d/assets/sprites/uno.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)"},
        {"d/scenes/a.json",
         sceneWith(
             R"({"name": "A", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "uno"}}]},
                      {"name": "B", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "dos"}}]})")},
    };
    const std::string problem =
        R"(d/assets/a.json: field "sprites[1].file": picture file "sprites/dos.svg" of sprite "dos" does not exist)";
    // The check and the normal start run on the same files and must give the same answer, so a
    // data folder that fails one cannot slip past the other.
    const Result check = run(files, {"--check"});
    EXPECT_EQ(check.code, kExitBadData);
    // Compares the whole of standard error: the problem appears once, with no further line for
    // object B, which uses the sprite.
    EXPECT_EQ(check.err, problem + "\n");
    const Result game = run(files, {});
    EXPECT_EQ(game.code, kExitBadData);
    EXPECT_EQ(game.err, problem + "\n");
}

TEST_F(BadInput, ManyBodiesAndAPileAtOnePointAllTakePartInThePhysics) {
    // Item 10: no cap on bodies or contacts. 1,500 bodies apart from each other all fall; a
    // pile of 150 boxes at one point (11,175 touching pairs) runs through, as on Box2D alone.
    constexpr int kApart = 1500, kPile = 150;
    std::string objects;
    // A grid of 50 columns and 30 rows, 2 units apart: body 1499 starts at x = 1499 % 50 * 2 = 98,
    // y = 1499 / 50 * 2 = 58. The first object gets no comma before it, to keep the list valid
    // JSON.
    for (int i = 0; i < kApart; ++i)
        objects += std::string(i ? ", " : "") + R"({"name": "B)" + std::to_string(i) +
                   R"(", "transform": {"position": [)" + std::to_string(i % 50 * 2) + ", " +
                   std::to_string(i / 50 * 2) +
                   R"(]}, "components": [{"type": "Body"}, {"type": "CircleCollider"}]})";
    // The pile stands at x = 500, well away from the grid, which ends at 98, so the two do not
    // disturb each other. Each of the 150 boxes touches the other 149, giving 150 * 149 / 2 =
    // 11,175 pairs.
    for (int i = 0; i < kPile; ++i)
        objects += R"(, {"name": "P", "transform": {"position": [500, 0]},
            "components": [{"type": "Body"}, {"type": "BoxCollider"}]})";
    const Result r = run({{"d/scenes/a.json", sceneWith(objects)}}, {"--dump", "end.json"});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    // A run that reported a physics problem and carried on would still exit with success, so the
    // output is checked as well.
    EXPECT_THAT(r.err, Not(HasSubstr("physics:")));
    const Json dump = readJsonFile((tmp_.path() / "end.json").string());
    int fell = 0;
    for (const Json& o : dump["objects"]) {
        const std::string name = o["name"];
        // Skips the pile, whose objects are named just "P". The length test also guarantees at
        // least one character after the "B" for stoi to read.
        if (name.size() < 2 || name[0] != 'B') continue;
        const int i = std::stoi(name.substr(1));
        // Works out the starting height from the number in the name, with the same integer
        // division as the grid: body 120 began at 120 / 50 * 2 = 4. The margin of 1e-4 keeps
        // rounding in the dump from counting as a fall.
        if (o["position"][1].get<double>() < i / 50 * 2 - 1e-4) ++fell;
    }
    // Requires every body of the grid to have moved, so a single one left out of the simulation
    // fails the test.
    EXPECT_EQ(fell, kApart);
}

}  // namespace
}  // namespace mx::test
