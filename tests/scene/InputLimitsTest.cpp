// Inputs the game must not hang on or be swamped by, against the real executable: a mail
// account file that is a FIFO, a device or huge; pictures too large to decode or too slow to
// parse; sounds too long to make; a time scale too large to step. Each is refused with a message
// naming the file (or script line) and its exit code, and the run never hangs (runGame stops it
// after a minute with exit 124).
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>

#include "SceneTestSupport.h"
#include "core/scene/Runner.h"

namespace mx::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

// The name and file given here must match what run() writes: a.json beside this list, under scenes
// in the data root.
const std::string kBuildList = R"({"scenes": [{"index": 0, "name": "a", "file": "a.json"}]})";

// An object showing sprite "s", so that a run draws its picture.
const std::string kScene =
    R"({"objects": [{"name": "Pic", "components": [{"type": "SpriteRenderer", "fields": )"
    R"({"sprite": "s"}}]}, {"name": "Cam", "components": [{"type": "Camera"}]}]})";

// Builds only the start of a PNG: the signature, a header chunk with the given size, and plain
// text where the checksum and pixel data belong. The size can be read but the picture cannot be
// decoded, so one helper serves both the size checks and the decoding failure.
std::string png(std::uint32_t w, std::uint32_t h) {
    // The explicit length keeps the NUL bytes, at which a plain C string would end: 8 bytes of
    // signature, 4 of chunk length and 4 of chunk name make 16.
    std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores numbers highest byte first, so 65535 becomes 00 00 ff ff. The shift binds tighter
    // than the mask, so a pass adds one byte.
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>(v >> shift & 255);
    return s + std::string("\x08\x06\0\0\0", 5) + "rest of a picture that never comes";
}

std::string svg(const std::string& root, const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' " + root + ">" + body + "</svg>";
}

// Coordinates stay from 0 to 89, inside a 90 by 90 picture. A point takes 5 to 7 characters, about
// 6.8 on average, so 10000 points make some 67,800, above the 65536 named in the refusal, while
// 1000 points make some 6,800.
std::string longPath(std::size_t points) {
    std::string d = "M0 0";
    for (std::size_t i = 0; i < points; ++i)
        d += " L" + std::to_string(i % 90) + " " + std::to_string(i * 7 % 90);
    return "<path d='" + d + "'/>";
}

// The sprite must be called "s", because kScene draws it by that name. Its 40 by 40 size is
// separate from the size inside the picture file, so the cases vary the file alone.
std::string assetsWith(const std::string& sprite) {
    return R"({"sprites": [{"name": "s", "width": 40, "height": 40, "color": "#00ff00", "file": ")" +
           sprite + R"("}]})";
}

// The fields are pasted in as raw JSON after the comma, so they need at least one member; an empty
// string would leave malformed JSON.
std::string soundWith(const std::string& fields) {
    return R"({"sounds": [{"name": "t", )" + fields + "}]}";
}

class InputLimits : public SceneTest {
protected:
    // Runs the game on a data folder built anew for this call, so nothing from an earlier case can
    // affect the result. Paths in files are relative to the temporary folder, hence the "d/"
    // before game data and none before a script.
    GameExit run(const std::map<std::string, std::string>& files,
                 const std::vector<std::string>& args) {
        std::error_code ec;
        fs::remove_all(tmp_.path(), ec);
        fs::create_directories(tmp_.path());
        tmp_.write("d/scenes/build.json", kBuildList);
        tmp_.write("d/scenes/a.json", kScene);
        // Written after the defaults, so a test can replace the build list or the scene by giving
        // the same path.
        for (const auto& [path, text] : files) tmp_.write(path, text);
        std::vector<std::string> all = {"--root", "d"};
        all.insert(all.end(), args.begin(), args.end());
        return runGame(tmp_, all);
    }
    TempFolder tmp_;
};

// Takes each case through --check and then through a short real run, since both ways of reading
// the data must refuse it with the same exit code.
TEST_F(InputLimits, PicturesAndSoundsOutsideTheirLimitsAreRefusedByCheckAndAtLoad) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;
        // The check must print all of these; the real run is held to the first one only.
        std::vector<std::string> messages;
    };
    const std::string bigSide = png(65535, 65535);
    std::string manyNotes;
    // With the 0 already in the list, the 1000 added here make 1001 notes, one over the limit.
    for (int i = 1; i < 1001; ++i) manyNotes += ",0";
    // Two cases rest on small details: the NUL case passes a length of 8 so that the text after
    // the NUL is kept, and the width 1e-50 is smaller than any positive float.
    const Case cases[] = {
        {"a PNG declaring 65535 by 65535 pixels",
         {{"d/assets/a.json", assetsWith("p.png")}, {"d/assets/p.png", bigSide}},
         {"assets/a.json: field \"sprites[0].file\": picture file \"p.png\" of sprite \"s\" "
          "declares 65535 by 65535 pixels (at most 8192 a side)"}},
        {"a PNG declaring no pixels",
         {{"d/assets/a.json", assetsWith("p.png")}, {"d/assets/p.png", png(0, 10)}},
         {"declares 0 by 10 pixels"}},
        {"a picture that is no PNG",
         {{"d/assets/a.json", assetsWith("p.png")}, {"d/assets/p.png", "GIF89a..."}},
         {"\"p.png\" of sprite \"s\" is not a PNG or SVG picture"}},
        {"an SVG with one path of 10000 points",
         {{"d/assets/a.json", assetsWith("p.svg")},
          {"d/assets/p.svg", svg("width='90' height='90'", longPath(10000))}},
         {"\"p.svg\" of sprite \"s\" holds an element of", "(at most 65536)"}},
        {"an SVG over 1 MB",
         {{"d/assets/a.json", assetsWith("p.svg")},
          {"d/assets/p.svg",
           svg("width='90' height='90'", std::string(1024 * 1024, ' ') + "<rect/>")}},
         {"\"p.svg\" of sprite \"s\" is larger than 1048576 bytes"}},
        {"an SVG without a size",
         {{"d/assets/a.json", assetsWith("p.svg")},
          {"d/assets/p.svg", svg("", "<rect width='5' height='5'/>")}},
         {"\"p.svg\" of sprite \"s\" does not give its size"}},
        {"an SVG of negative width",
         {{"d/assets/a.json", assetsWith("p.svg")},
          {"d/assets/p.svg", svg("width='-3' height='4'", "<rect width='5' height='5'/>")}},
         {"does not give its size"}},
        {"an SVG cut short by a NUL byte",
         {{"d/assets/a.json", assetsWith("p.svg")},
          {"d/assets/p.svg", svg("width='4' height='4'", std::string("<rect\0/>", 8))}},
         {"\"p.svg\" of sprite \"s\" is not an SVG picture (it holds a NUL byte)"}},
        {"an SVG holding one without a size",
         {{"d/assets/a.json", assetsWith("p.svg")},
          {"d/assets/p.svg", svg("width='4' height='4'", "<svg width='1e-50'/>")}},
         {"does not give its size"}},
        {"a text that is no SVG",
         {{"d/assets/a.json", assetsWith("p.svg")}, {"d/assets/p.svg", "not a picture"}},
         {"\"p.svg\" of sprite \"s\" is not an SVG picture"}},
        {"a sound a day long",
         {{"d/assets/a.json", soundWith(R"("length": 86400)")}},
         {"field \"sounds[0].length\": expected the sound's length in seconds (a number from 0 "
          "to 60)"}},
        {"a tune of 1001 notes",
         {{"d/assets/a.json",
           soundWith(R"("length": 1, "synth": {"notes": [0)" + manyNotes + "]}")}},
         {"field \"sounds[0].synth.notes\": expected a list of at most 1000 semitones"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameExit checked = run(c.files, {"--check"});
        EXPECT_EQ(checked.code, kExitBadData) << checked.err.substr(0, 500);
        for (const auto& m : c.messages) EXPECT_THAT(checked.err, HasSubstr(m));
        // Keeps the report short even when the offending file is a megabyte long.
        EXPECT_LT(checked.err.size(), 600u) << checked.err.substr(0, 600);
        const GameExit played = run(c.files, {"--frames", "2"});
        EXPECT_EQ(played.code, kExitBadData) << played.err.substr(0, 500);
        EXPECT_THAT(played.err, HasSubstr(c.messages.front()));
    }
    // The limits themselves are allowed, and drawn.
    const std::string svgAtLimit = svg("viewBox='0 0 90 90'", longPath(1000));
    // This picture has no width or height, so its viewBox alone has to supply the size. The sound
    // sits in a second asset file and lasts 60 seconds, the top of the allowed range.
    const GameExit fine = run({{"d/assets/a.json", assetsWith("p.svg")},
                               {"d/assets/p.svg", svgAtLimit},
                               {"d/assets/b.json", soundWith(R"("length": 60)")}},
                              {"--frames", "2", "--screenshot", "shot.png"});
    EXPECT_EQ(fine.code, kExitOk) << fine.err;
    EXPECT_THAT(fine.err, Not(HasSubstr("picture")));
}

TEST_F(InputLimits, APictureThatPassesTheChecksButCannotBeDecodedIsDrawnFlatAndNamedOnce) {
    // A header of 16 by 16 is within the limits, so the failure comes later, when the missing
    // pixel data is decoded. It costs the picture but not the run.
    const GameExit r =
        run({{"d/assets/a.json", assetsWith("p.png")}, {"d/assets/p.png", png(16, 16)}},
            {"--frames", "3", "--screenshot", "shot.png"});
    EXPECT_EQ(r.code, kExitOk) << r.err;
    EXPECT_THAT(r.err, HasSubstr("cannot read the picture of sprite \"s\""));
    // The first and last match coincide only if the message occurs once, although three frames are
    // run. The check above rules out both searches finding nothing.
    EXPECT_EQ(r.err.find("cannot read the picture"), r.err.rfind("cannot read the picture"));
}

TEST_F(InputLimits, AMailAccountFileThatIsNoSmallRegularFileIsNamedNeverWaitedFor) {
    const std::string script = "0.05 call CanvasContacto correoPrueba Main\n";
    struct Case {
        const char* name;
        // Creates the account file at the path it is given. An ASSERT failing in here leaves only
        // this function, not the test around it.
        std::function<void(const std::string& file)> make;
        const char* message;
    };
    // Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero has no end,
    // so a plain read of either would hang. The third case is an ordinary file that is merely too
    // big.
    const Case cases[] = {
        {"a FIFO", [](const std::string& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
         "mail.conf is not a regular file"},
        {"a link to /dev/zero",
         [](const std::string& f) { ASSERT_EQ(symlink("/dev/zero", f.c_str()), 0); },
         "mail.conf is not a regular file"},
        {"100 KB", [](const std::string& f) { std::ofstream(f) << std::string(100'000, '#'); },
         "mail.conf is larger than 65536 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        // The last case's mail.conf has to go first: mkfifo and symlink fail on an existing name,
        // and writing the 100 KB would otherwise follow the link into /dev/zero.
        fs::remove_all(tmp_.path(), ec);
        fs::create_directories(tmp_.path() / "dd");
        tmp_.write("s.txt", script);
        c.make((tmp_.path() / "dd" / "mail.conf").string());
        const GameExit r =
            runGame(tmp_, {"--root", MX_DATA_DIR, "--scene",
                           std::string(MX_DATA_DIR) + "/scenes/servicios_test.json", "--data-dir",
                           "dd", "--input", "s.txt", "--frames", "10"});
        // Unlike bad pictures or sounds, a bad account file does not end the game; it is reported
        // and the run finishes normally.
        EXPECT_EQ(r.code, kExitOk) << r.err;
        EXPECT_THAT(r.err, HasSubstr(c.message));
    }
}

TEST_F(InputLimits, TheTimeScaleKeepsToItsRange) {
    // Out of range in a script: refused at its line before the run starts.
    for (const char* bad : {"1e22", "3.4e38", "100.5", "-1"}) {
        SCOPED_TRACE(bad);
        // A bad script counts as a bad argument, with a different exit code from bad game data.
        // The values cover both ends of the range: 100.5 is just above it, -1 below it.
        const GameExit r =
            run({{"s.txt", std::string("0 timescale ") + bad + "\n"}}, {"--input", "s.txt"});
        EXPECT_EQ(r.code, kExitBadArguments);
        EXPECT_THAT(r.err, HasSubstr("s.txt:1: timescale: a time scale is from 0 to 100"));
    }
    // The fastest allowed, in the arena with its bosses: each frame runs its most steps and the
    // rest is dropped, noted once.
    tmp_.write("s.txt", "0 timescale 100\n");
    const GameExit r = runGame(
        tmp_, {"--root", MX_DATA_DIR, "--scene", "arena", "--input", "s.txt", "--frames", "60"});
    EXPECT_EQ(r.code, kExitOk) << r.err;
    // The note may come out on either stream, so both are joined before counting it over the 60
    // frames.
    const std::string all = r.out + r.err;
    const std::string note = "a frame needed more than 5 physics steps";
    EXPECT_THAT(all, HasSubstr(note));
    EXPECT_EQ(all.find(note), all.rfind(note));
}

}  // namespace
}  // namespace mx::test
