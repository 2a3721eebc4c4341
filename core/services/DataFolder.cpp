// Resolving the data folder from the command line, the environment and the user's home.
#include "core/services/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace mx {

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

/// The home folder from the password database, for a process started without $HOME.
std::string passwdHome() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    return found->pw_dir;
}

}  // namespace

std::string dataFolder(const std::string& optionOverride) {
    if (!optionOverride.empty()) return optionOverride;
    if (std::string own = env("MORBELIX_DATA_HOME"); !own.empty()) return own;
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (std::string xdg = env("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/')
        return xdg + "/morbelix";
    std::string home = env("HOME");
    if (home.empty()) home = passwdHome();
    if (home.empty()) return "morbelix-data";
    return home + "/.local/share/morbelix";
}

}  // namespace mx
