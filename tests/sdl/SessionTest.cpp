// Whole sessions: the autopilot plays the level headless, a recorded session replays to the
// same trace, and the window path draws the level under a virtual X display that the test
// starts itself (Debian's xvfb).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/autopilot/Autopilot.h"
#include "platform/sdl/InputSink.h"
#include "platform/sqlite/SqliteSettings.h"
#include "tests/sdl/LevelRun.h"
#include "tests/sdl/VirtualDisplay.h"

namespace mx::test {
namespace {

namespace fs = std::filesystem;

// Plays the level by two routes and compares what the runs leave behind. play() runs it
// in-process, either with the autopilot driving and its input recorded, or with a recorded script
// as the input, and returns the outcome as a Session. The window test starts the built program
// twice through the shell instead: first under a virtual display with a recording, then headless
// from that recording. Both comparisons need the same seed and frame count in the two runs. The
// files share one directory under the build tree, so each test uses names of its own.
std::string scratch(const std::string& name) {
    const fs::path dir = fs::path(MX_BINARY_DIR) / "test-data" / "sdl";
    fs::create_directories(dir);
    return (dir / name).string();
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string readAll(const std::string& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A headless run of the level; with a pilot its input is recorded to `record`.
struct Session {
    std::string trace;
    std::string err;
    // The code of prepare() when that fails, otherwise the one run() returned.
    int code = -1;
    Vec3 playerAt{0, 0, 0};
    int attacks = 0;  // "atacar" lines of the log
};

// A non-empty `record` switches the autopilot and the recorder on; an empty one leaves the input
// to `script`. Recording to session.txt traces to session.txt.played.jsonl and replaying it to
// session.txt.replay.jsonl, so the second run does not overwrite the first one's trace.
Session play(std::int64_t frames, std::uint64_t seed, const std::string& script,
             const std::string& record) {
    RunOptions o = levelOptions(frames);
    o.seed = seed;
    o.inputScript = script;
    // Named after the script, so that tests running side by side keep apart.
    o.traceFile =
        (record.empty() ? script : record) + (record.empty() ? ".replay" : ".played") + ".jsonl";
    std::ostringstream out, err;
    std::ofstream rec;
    if (!record.empty()) rec.open(record);
    // The pilot, the recorder and the stream live outside the inner block because the frame hook
    // captures them by reference and must find them alive for as long as the run exists.
    Autopilot pilot;
    std::unique_ptr<EngineInput> apply;
    std::unique_ptr<InputRecorder> recorder;
    RunServices services;
    if (!record.empty())
        services.beforeFrame = [&](Engine& e, std::int64_t n) {
            // The engine is first handed over with the hook's first call, so the recorder is built
            // then and kept for the later frames.
            if (!recorder) {
                apply = std::make_unique<EngineInput>(e);
                recorder = std::make_unique<InputRecorder>(e, *apply, rec);
            }
            // The frame number is set before the pilot acts, so that its input is recorded under
            // the frame it belongs to.
            recorder->setFrame(n);
            pilot.drive(e, *recorder);
            // As a float, 1/60 is 0.0166666675 to nine digits, the text the record test looks for
            // in the script.
            recorder->frameDelta(1.0f / 60);
        };
    Session s;
    {
        // The block ends the run before the recording is closed and the trace file is read back.
        HeadlessRun run(o, out, err, std::move(services));
        s.code = run.prepare();
        if (s.code == kExitOk) s.code = run.run();
        // Without an object of this name the position stays at the origin.
        if (SceneObject* p = run.engine().find("Jugador")) s.playerAt = p->transform().position();
        // The comparison counts as 0 or 1, so only lines that equal the word exactly add up.
        for (const auto& line : run.engine().trace().lines()) s.attacks += line == "atacar";
    }
    rec.close();
    s.err = err.str();
    s.trace = readAll(o.traceFile);
    return s;
}

TEST(Autopilot, PlaysTheLevelForAMinuteWithoutError) {
    // 3600 frames, a minute at 60 frames a second.
    const Session s = play(60 * 60, 1, "", scratch("autopilot.txt"));
    EXPECT_EQ(s.code, kExitOk);
    EXPECT_EQ(s.err, "");
    // Only the end position is compared, not the way there: it must lie more than 1 unit from (-6,
    // -2, 0).
    EXPECT_GT(glm::length(s.playerAt - Vec3(-6, -2, 0)), 1) << "it moved";
    EXPECT_GT(s.attacks, 5) << "it fired at viruses";
}

TEST(Record, ARecordedSessionReplaysToTheSameTrace) {
    const std::string script = scratch("session.txt");
    // 1200 frames, 20 s of play; the replay below repeats this count and the seed 5.
    const Session played = play(20 * 60, 5, "", script);
    ASSERT_EQ(played.code, kExitOk) << played.err;
    const std::string text = readAll(script);
    EXPECT_NE(text.find("0f delta 0.0166666675"), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("axis Horizontal"), std::string::npos);

    const Session replayed = play(20 * 60, 5, script, "");
    ASSERT_EQ(replayed.code, kExitOk) << replayed.err;
    // Two unreadable traces would compare equal as empty strings, so the size is checked as well.
    EXPECT_GT(played.trace.size(), 100u);
    EXPECT_EQ(replayed.trace, played.trace);
    // Compared without a tolerance: the replay has to repeat the same arithmetic, not just come
    // close.
    EXPECT_EQ(replayed.playerAt, played.playerAt);
}

// ---- The window path, under a virtual display.

TEST(Window, DrawsTheLevelUnderAVirtualDisplayAndItsRecordingReplays) {
    VirtualDisplay x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb (package xvfb) did not start";
    const std::string bin = std::string(MX_BINARY_DIR) + "/morbelix";
    const std::string shot = scratch("window.png"), rec = scratch("window-session.txt"),
                      trace = scratch("window.jsonl"), replay = scratch("window-replay.jsonl"),
                      err = scratch("window.err"), dump = scratch("window-dump.json"),
                      replayDump = scratch("window-replay-dump.json");
    // A picture left by an earlier run would otherwise pass for this one's.
    fs::remove(shot);
    // The game's own leak check would report the X and D-Bus libraries' start-up memory.
    const std::string env = "DISPLAY=" + x.display() + " ASAN_OPTIONS=detect_leaks=0 ";
    const std::string common =
        " --root " + std::string(MX_DATA_DIR) + " --scene nivel1 --frames 180 --seed 3";
    ASSERT_EQ(
        std::system((env + bin + common + " --autopilot --record " + rec + " --trace " + trace +
                     " --dump " + dump + " --screenshot " + shot + " >/dev/null 2>" + err)
                        .c_str()),
        0)
        << readAll(err);
    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr) << "no screenshot: " << readAll(err);
    // RGBA32 puts the bytes in the order r, g, b, a on any machine and whatever format the picture
    // loaded in; at() below counts on four bytes a pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    const Viewport v = Viewport::letterbox(rgba->w, rgba->h);
    // Maps a canvas point to a picture pixel through the letterbox, then finds its bytes. Rows are
    // stepped by pitch, since a surface may pad them beyond width * 4.
    auto at = [&](Vec2 canvas) {
        const Vec2 p = v.pixelOf(canvas);
        const auto* px = static_cast<const Uint8*>(rgba->pixels) +
                         static_cast<int>(p.y) * rgba->pitch + static_cast<int>(p.x) * 4;
        return Rgba{px[0], px[1], px[2], px[3]};
    };
    // One point on the bar and one on the background: the two must differ, so a picture of a
    // single flat colour fails.
    const Rgba bar = at({-820, 470}), sky = at({0, 200});
    EXPECT_GT(bar.g, bar.r + 60) << "the health bar is drawn";
    EXPECT_NE(std::tie(bar.r, bar.g, bar.b), std::tie(sky.r, sky.g, sky.b));
    SDL_FreeSurface(rgba);
    // No sound device here: one line says so and the game plays on.
    const std::string errors = readAll(err);
    EXPECT_LE(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;

    // The shell empties the error file for this command, so the first run's messages had to be
    // read and counted before it.
    ASSERT_EQ(std::system((bin + common + " --headless --input " + rec + " --trace " + replay +
                           " --dump " + replayDump + " >/dev/null 2>" + err)
                              .c_str()),
              0)
        << readAll(err);
    EXPECT_EQ(readAll(replay), readAll(trace)) << "the window session replays headless";
    // Positions too: the frames' delta times were replayed, not 1/60 s each.
    EXPECT_EQ(readAll(replayDump), readAll(dump));
    EXPECT_GT(readAll(dump).size(), 1000u);
}

// A square display without a window manager: the first window is 16:9 and fits it (90 % of its
// width), and the picture is drawn at the window's size.
TEST(Window, TheFirstWindowFitsTheDisplay) {
    VirtualDisplay x("1000x1000x24");
    ASSERT_FALSE(x.display().empty()) << "Xvfb (package xvfb) did not start";
    const std::string bin = std::string(MX_BINARY_DIR) + "/morbelix";
    const std::string shot = scratch("first-window.png"), err = scratch("first-window.err");
    fs::remove(shot);
    const std::string env = "DISPLAY=" + x.display() + " ASAN_OPTIONS=detect_leaks=0 ";
    ASSERT_EQ(
        std::system((env + bin + " --root " + std::string(MX_DATA_DIR) +
                     " --scene 00inicio --frames 5 --screenshot " + shot + " >/dev/null 2>" + err)
                        .c_str()),
        0)
        << readAll(err);
    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr) << "no screenshot: " << readAll(err);
    EXPECT_EQ(s->w, 896);
    EXPECT_EQ(s->h, 504);
    SDL_FreeSurface(s);
}

// A window session writes the game's log to the data folder, not to standard output, and keeps
// the language chosen and the volumes for the next session, which starts from them.
TEST(Window, TheLogGoesToTheDataFolderAndTheChoicesAreKept) {
    VirtualDisplay x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb (package xvfb) did not start";
    const std::string bin = std::string(MX_BINARY_DIR) + "/morbelix";
    const fs::path data = scratch("kept-session");
    fs::remove_all(data);
    const std::string out = scratch("kept.out"), err = scratch("kept.err");
    const std::string run = "DISPLAY=" + x.display() + " ASAN_OPTIONS=detect_leaks=0 " + bin +
                            " --root " + std::string(MX_DATA_DIR) + " --scene nivel1 --frames 5" +
                            " --data-dir " + data.string();
    ASSERT_EQ(std::system((run + " --language es >" + out + " 2>" + err).c_str()), 0)
        << readAll(err);
    EXPECT_NE(readAll((data / "morbelix.log").string()).find("Hay internet"), std::string::npos);
    EXPECT_EQ(readAll(out).find("Hay internet"), std::string::npos) << readAll(out);
    std::ostringstream problems;
    {
        auto kept = SqliteSettings::open((data / SqliteSettings::kFileName).string(), problems);
        EXPECT_EQ(kept->getString("frontEnd.language", ""), "Spanish");
        EXPECT_EQ(kept->getFloat("frontEnd.volMusica", 1), 0);
        // The player left the music low last time.
        kept->setFloat("frontEnd.volMusica", -30);
        ASSERT_TRUE(kept->save());
    }
    const std::string dump = scratch("kept-dump.json");
    ASSERT_EQ(std::system((run + " --dump " + dump + " >" + out + " 2>" + err).c_str()), 0)
        << readAll(err);
    const std::string text = readAll(dump);
    EXPECT_NE(text.find("\"volMusica\": -30"), std::string::npos) << "the volume came back";
    auto kept = SqliteSettings::open((data / SqliteSettings::kFileName).string(), problems);
    EXPECT_EQ(kept->getString("frontEnd.language", ""), "Spanish") << "kept without --language";
    EXPECT_EQ(problems.str(), "");
}

}  // namespace
}  // namespace mx::test
