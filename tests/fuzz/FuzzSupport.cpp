// Scratch folders and packed data folders for the fuzz targets.
#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <fstream>

#include "core/object/Registry.h"
#include "game/Behaviours.h"

namespace mx::fuzz {

namespace fs = std::filesystem;

namespace {

// Removes this process's scratch folders when it ends.
struct ScratchHome {
    // The process id keeps fuzzers running side by side out of each other's folders.
    fs::path path = fs::temp_directory_path() / ("morbelix-fuzz-" + std::to_string(getpid()));
    ~ScratchHome() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Allows only relative paths below the two folders. ".." is refused anywhere, even inside a name
// such as "a..b", and a bare "scenes/" fails on its last slash.
bool safePath(std::string_view p) {
    if (p.empty() || p.size() > 100) return false;
    if (p.substr(0, 7) != "scenes/" && p.substr(0, 7) != "assets/") return false;
    if (p.find("..") != std::string_view::npos || p.find("//") != std::string_view::npos ||
        p.back() == '/')
        return false;
    for (char c : p)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.' &&
            c != '/')
            return false;
    return true;
}

}  // namespace

fs::path freshScratch(const std::string& name) {
    static ScratchHome home;
    // The registry is filled once per process, by whichever target runs first.
    static const bool registered = [] {
        registerAll(ComponentRegistry::global());
        return true;
    }();
    (void)registered;
    const fs::path p = home.path / name;
    std::error_code ec;
    // A failed removal is ignored here, but failing to create the folder throws.
    fs::remove_all(p, ec);
    fs::create_directories(p);
    return p;
}

int unpackDataFolder(std::string_view packed, const fs::path& root) {
    static constexpr std::string_view kMark = "=== ";
    int written = 0;
    // `at` is either 0 or the newline before a header, which the loop steps over.
    std::size_t at = packed.substr(0, kMark.size()) == kMark ? 0 : packed.find("\n=== ");
    while (at != std::string_view::npos) {
        if (packed[at] == '\n') ++at;
        const std::size_t nameEnd = packed.find('\n', at);
        if (nameEnd == std::string_view::npos) break;
        const std::string_view name = packed.substr(at + kMark.size(), nameEnd - at - kMark.size());
        // Searching from the name's own newline finds a header that follows directly, giving an
        // empty body.
        const std::size_t next = packed.find("\n=== ", nameEnd);
        // The length includes the newline before the next header: with nameEnd 20 and next 30, the
        // body is characters 21 to 30.
        const std::string_view body = packed.substr(
            nameEnd + 1, next == std::string_view::npos ? std::string_view::npos : next - nameEnd);
        if (safePath(name)) {
            const fs::path file = root / std::string(name);
            std::error_code ec;
            fs::create_directories(file.parent_path(), ec);
            // A path may name a folder made for an earlier section, as "scenes/a" after
            // "scenes/a/b"; it is skipped.
            if (!ec && !fs::is_directory(file, ec)) {
                std::ofstream(file, std::ios::binary).write(body.data(), body.size());
                ++written;
            }
        }
        at = next;
    }
    return written;
}

std::string bundledRoot() { return MX_DATA_DIR; }

}  // namespace mx::fuzz
