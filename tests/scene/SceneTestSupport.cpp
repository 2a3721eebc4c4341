// Temporary folders and file reading for the scene tests.
#include "SceneTestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <sstream>

namespace mx::test {

namespace fs = std::filesystem;

// The process id keeps test processes running side by side apart, and the shared counter keeps
// folders within one process apart, even across threads.
TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    const char* home = std::getenv("MORBELIX_DATA_HOME");
    const fs::path base = home && *home ? fs::path(home) : fs::temp_directory_path();
    path_ = base / ("scene-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // An earlier process with the same id may have left a folder of this name, so any leftover is
    // cleared first.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code form reports a failed removal without throwing, since an exception leaving a
    // destructor would end the process.
    fs::remove_all(path_, ec);
}

std::string TempFolder::write(const std::string& relative, const std::string& text) const {
    const fs::path p = path_ / relative;
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the text is flushed before the
    // path is returned.
    std::ofstream(p) << text;
    return p.string();
}

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

namespace {

std::string shellQuote(const std::string& s) {
    std::string q = "'";
    // A single quote can't appear inside single quotes, so the string is closed, an escaped quote
    // added and the string reopened: a'b becomes 'a'\''b'.
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

}  // namespace

GameExit runGame(const TempFolder& dir, const std::vector<std::string>& args) {
    std::string command = "cd " + shellQuote(dir.path().string()) + " && timeout -k 5 60 " +
                          shellQuote(std::string(MX_BINARY_DIR) + "/morbelix") + " --headless";
    for (const auto& a : args) command += " " + shellQuote(a);
    // The redirections come after the cd, so both files land in the test's folder, where they are
    // read back below.
    command += " >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    GameExit r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.err = readText((dir.path() / "err.txt").string());
    r.out = readText((dir.path() / "out.txt").string());
    return r;
}

}  // namespace mx::test
