// Sounds made from their recipes, the mixer levels' gains and the recipes' checks in asset files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/scene/AssetFiles.h"
#include "core/scene/DataError.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/Synth.h"

namespace mx::test {
namespace {

// Twelve is a shift in semitones, so the tune plays 440 Hz and then 880 Hz, each for half of its
// one second. At 8000 samples a second that makes 8000 samples, with the second note starting at
// sample 4000.
TEST(Synth, SoundsAreMadeTheSameEveryTimeAtTheClipsLength) {
    AudioClip tune{"tune", 1.0f,
                   SoundRecipe{"square", 440, 440, 0.01f, 0.05f, 0.5f, {0, 12}, 0.5f}};
    const auto a = synthesise(tune, 8000), b = synthesise(tune, 8000);
    EXPECT_EQ(a.size(), 8000u);
    EXPECT_EQ(a, b);
    // The second note is an octave up: twice the sign changes of the first.
    auto crossings = [&](std::size_t from, std::size_t to) {
        int n = 0;
        // Zero counts as not negative, so a wave that rests at zero between two positive samples
        // adds no crossing.
        for (std::size_t i = from + 1; i < to; ++i) n += (a[i - 1] < 0) != (a[i] < 0);
        return n;
    };
    // Each window is 2400 samples, or 0.3 s, starting 800 samples into its note and so clear of
    // the change between notes. The first should give about 264 crossings and the second about
    // 528; the tolerance takes up waves cut at a window's edges.
    EXPECT_NEAR(crossings(800, 3200) * 2.0, crossings(4800, 7200), 4.0);
    for (float s : a) EXPECT_LE(std::abs(s), 0.5f);
    // Without a recipe a short blip stands in; a clip of length 0 still sounds.
    EXPECT_FALSE(synthesise(AudioClip{"x", 0}, 8000).empty());
}

// A gain is 10^(dB/20), so -6.0206 dB halves the amplitude. By that formula -80 dB would still
// leave 0.0001, but the bottom level must be exactly silent.
TEST(Synth, MixerLevelsInDecibels) {
    EXPECT_FLOAT_EQ(SdlAudio::gainOf(0), 1);
    EXPECT_NEAR(SdlAudio::gainOf(-6.0206f), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(SdlAudio::gainOf(-80), 0);
    EXPECT_FLOAT_EQ(SdlAudio::gainOf(12), 1);  // never louder than the clip
}

TEST(Synth, RecipesAndPictureFilesAreChecked) {
    const auto dir = std::filesystem::path(MX_BINARY_DIR) / "test-data" / "sdl" / "assets";
    std::filesystem::create_directories(dir);
    // The unnamed stream closes at the end of the statement, so the picture is on disk before a
    // case names it.
    std::ofstream(dir / "pic.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>";
    struct Case {
        const char* json;
        const char* problem;  // empty: loads
    };
    const std::vector<Case> cases{
        {R"({"sounds": [{"name": "a", "length": 1, "synth": {"wave": "sine", "from": 300, "notes": [0, 4]}}]})",
         ""},
        {R"({"sounds": [{"name": "a", "length": 1, "synth": {"wave": "piano"}}]})", "synth.wave"},
        {R"({"sounds": [{"name": "a", "length": 1, "synth": {"volume": 2}}]})", "synth.volume"},
        {R"({"sounds": [{"name": "a", "length": 1, "synth": {"notes": [0, "x"]}}]})",
         "synth.notes"},
        {R"({"sounds": [{"name": "a", "length": 1, "synth": {"pitch": 3}}]})", "synth.pitch"},
        {R"({"sprites": [{"name": "p", "width": 8, "height": 8, "file": "pic.svg"}]})", ""},
        {R"({"sprites": [{"name": "p", "width": 8, "height": 8, "file": "missing.svg"}]})", "file"},
        {R"({"sprites": [{"name": "p", "width": 8, "height": 8, "file": 3}]})", "file"},
    };
    for (const auto& c : cases) {
        const auto file = dir / "case.json";
        std::ofstream(file) << c.json;
        AssetList list;
        try {
            readAssetFile(file.string(), list);
            EXPECT_STREQ(c.problem, "") << c.json;
        } catch (const LoadError& e) {
            // The search below would find an empty string in any message, so this line is what
            // fails a valid case that throws. The check after the load does the reverse for a bad
            // case that loads.
            EXPECT_NE(std::string(c.problem), "") << e.what();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
    AssetList list;
    std::ofstream(dir / "case.json") << cases[0].json;
    readAssetFile((dir / "case.json").string(), list);
    // Stops the test here if there is no recipe, since the next lines dereference it.
    ASSERT_TRUE(list.sounds[0].synth);
    EXPECT_EQ(list.sounds[0].synth->to, 300) << "a slide ends where it starts unless told";
    EXPECT_EQ(list.sounds[0].synth->notes, (std::vector<float>{0, 4}));
}

}  // namespace
}  // namespace mx::test
