// Shared set-up of the scene tests: the test behaviours, temporary folders and file helpers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestBehaviours.h"

namespace mx::test {

/// A fresh folder under the test data home (or the system's temporary folder), removed after.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    /// Writes `text` to `relative` (folders made as needed) and returns the full path.
    std::string write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path path_;
};

std::string readText(const std::string& path);
std::vector<std::string> readLines(const std::string& path);

/// How a run of the game executable ended: its exit code (128 + the signal when killed) and
/// what it wrote to standard error.
struct GameExit {
    int code = -1;
    std::string err;
    std::string out;
};

/// Runs `morbelix --headless ARGS...` in `dir`, stopped after a minute (exit 124) should it
/// hang.
GameExit runGame(const TempFolder& dir, const std::vector<std::string>& args);

/// Registers the test behaviours once for the suite.
class SceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerTestBehaviours(); }
};

}  // namespace mx::test
