// Replays the committed fuzz corpus (tests/fuzz/corpus/<target>/) through the fuzz targets, so
// that every crash the fuzzers ever found stays fixed. Runs in the ordinary sanitized build.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/fuzz/FuzzSupport.h"

namespace mx::fuzz {
namespace {

namespace fs = std::filesystem;

using Target = int (*)(const std::uint8_t*, std::size_t);

void replay(const std::string& name, Target target) {
    const fs::path folder = fs::path(MX_DATA_DIR) / "tests" / "fuzz" / "corpus" / name;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << "no corpus in " << folder;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string input = bytes.str();
        SCOPED_TRACE(f.filename().string());
        EXPECT_EQ(target(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()), 0);
    }
}

TEST(FuzzCorpus, SceneData) { replay("scene_data", sceneData); }
TEST(FuzzCorpus, InputScript) { replay("input_script", inputScript); }
TEST(FuzzCorpus, SettingsDb) { replay("settings_db", settingsDb); }

}  // namespace
}  // namespace mx::fuzz
