// Linux implementations of the device services.
#include "platform/desktop/DesktopPlatform.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>

#include "core/object/Registry.h"

// Answers the game's questions about the machine from the environment, the C library and the
// interface list, and opens addresses by starting xdg-open. The language, reachability and clock
// queries read their source afresh on every call; nothing is cached. An address takes one path
// through launch(): a mailto: one is trimmed first, then the result must pass isOpenableUrl() or
// isDataFileUrl(), and only then does it go to the injected launcher or to spawnDetached().
// Process ids from the latter wait in children_ until reapChildren() collects them, at the next
// launch or on destruction.
extern char** environ;

namespace mx {

namespace {

constexpr const char* kSchemes[] = {"http:", "https:", "mailto:", "market:"};

// Only the text is lowered, so the prefix must be given in lower case: "HTTP:x" matches "http:",
// while a bare "http:" does not.
bool startsWithNoCase(const std::string& text, const char* prefix) {
    std::size_t i = 0;
    for (; prefix[i] != '\0'; ++i) {
        if (i >= text.size()) return false;
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return i < text.size();  // something must follow the scheme
}

/// posix_spawnp of argv, no shell; the child's id, or -1.
pid_t spawnDetached(const std::vector<std::string>& argv) {
    // The argument array holds plain char pointers into these copies, so they must stay alive and
    // unchanged until the spawn call returns.
    std::vector<std::string> copies(argv);
    std::vector<char*> args;
    for (std::string& a : copies) args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawnp returns an error number directly, so anything but zero means that no child
    // exists.
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    return pid;
}

}  // namespace

DesktopPlatform::DesktopPlatform(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

DesktopPlatform::DesktopPlatform(std::string dataFolder, Launcher launcher)
    : dataFolder_(std::move(dataFolder)), launcher_(std::move(launcher)) {}

// WNOHANG in reapChildren() keeps this from blocking: a child still running is left to finish by
// itself.
DesktopPlatform::~DesktopPlatform() { reapChildren(); }

std::string DesktopPlatform::languageOfLocale(const std::string& locale) {
    // The lookup's result is ignored, so the fallback has to be in place before it.
    std::string name = "English";
    (void)languageNamed(locale, name);
    return name;
}

std::string DesktopPlatform::language() const {
    if (!chosenLanguage_.empty()) return chosenLanguage_;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // A variable that is set but empty counts as unset. The first one with a value decides,
        // even if its locale is unknown: LC_ALL=C gives English although LANG may be es_ES.UTF-8.
        if (value && *value) return languageOfLocale(value);
    }
    return "English";
}

Reachability DesktopPlatform::reachabilityOf(const ifaddrs* interfaces) {
    for (const ifaddrs* i = interfaces; i; i = i->ifa_next) {
        // An entry may come without an address, so that is tested before the family is read.
        if (!i->ifa_addr || !(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = i->ifa_addr->sa_family;
        // Other families, such as the link-layer entries Linux lists for each interface, do not
        // count: a card that is up but has no IP address gives None.
        if (family == AF_INET || family == AF_INET6) return Reachability::LocalNetwork;
    }
    return Reachability::None;
}

Reachability DesktopPlatform::reachability() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return Reachability::None;
    // Hands the list to freeifaddrs on every way out.
    std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owned(list, freeifaddrs);
    return reachabilityOf(owned.get());
}

LocalDateTime DesktopPlatform::now() const {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&t, &local)) return {};
    // struct tm counts years from 1900 and months from 0: 125 and 0 become 2025 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

bool DesktopPlatform::isOpenableUrl(const std::string& url) {
    // xdg-open hands the address to other programs; keep it one plain word.
    for (char c : url)
        if (std::iscntrl(static_cast<unsigned char>(c)) || c == ' ') return false;
    return std::any_of(std::begin(kSchemes), std::end(kSchemes),
                       [&](const char* s) { return startsWithNoCase(url, s); });
}

bool DesktopPlatform::isDataFileUrl(const std::string& url) const {
    namespace fs = std::filesystem;
    constexpr const char* kFile = "file://";
    if (url.rfind(kFile, 0) != 0 || dataFolder_.empty()) return false;
    for (char c : url)
        if (std::iscntrl(static_cast<unsigned char>(c))) return false;
    const fs::path path(url.substr(std::strlen(kFile)));
    if (!path.is_absolute()) return false;
    std::error_code ec;
    // Links and ".." are resolved on both sides before comparing; otherwise a link inside the
    // folder could lead out of it. Comparing whole parts also keeps "/data2/a" from counting as
    // inside "/data".
    const fs::path file = fs::canonical(path, ec);
    if (ec || !fs::is_regular_file(file, ec)) return false;
    const fs::path folder = fs::canonical(dataFolder_, ec);
    if (ec) return false;
    // Inside: the folder's parts are a prefix of the file's.
    auto f = file.begin();
    for (auto d = folder.begin(); d != folder.end(); ++d, ++f)
        if (f == file.end() || *f != *d) return false;
    return f != file.end();
}

std::string DesktopPlatform::plainMailto(const std::string& url) {
    // Mail programs take more than a message in a mailto: address (attach=, a file to send;
    // in-reply-to=, other headers): what is not a recipient, the subject or the body goes.
    const std::size_t query = url.find('?');
    if (query == std::string::npos) return url;
    std::string kept = url.substr(0, query);
    char separator = '?';
    std::size_t start = query + 1;
    // A trailing '&' leaves start equal to the size, giving one empty field that is dropped; the
    // step past the last field then ends the loop. For example "mailto:a?cc=b&x=1&body=c" becomes
    // "mailto:a?cc=b&body=c".
    while (start <= url.size()) {
        std::size_t end = url.find('&', start);
        if (end == std::string::npos) end = url.size();
        const std::string field = url.substr(start, end - start);
        std::string name = field.substr(0, field.find('='));
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Names are compared without percent-decoding, so a field with an encoded name is dropped.
        if (name == "to" || name == "cc" || name == "bcc" || name == "subject" || name == "body") {
            kept += separator + field;
            separator = '&';
        }
        start = end + 1;
    }
    return kept;
}

void DesktopPlatform::launch(const std::string& given) {
    // Trimming comes before the checks so that they see the exact text passed on: "mailto:?x=1"
    // shrinks to "mailto:", which is then refused for having nothing after the scheme.
    const std::string url = startsWithNoCase(given, "mailto:") ? plainMailto(given) : given;
    if (!isOpenableUrl(url) && !isDataFileUrl(url)) {
        // The address is refused for its control characters, among others: they never reach
        // the terminal either.
        std::cerr << "Refused to open address \"" << escapeControls(url)
                  << "\": only http:, https:, mailto: and market: addresses and files of the "
                     "game's data folder are opened.\n";
        return;
    }
    const std::vector<std::string> argv = {"xdg-open", url};
    bool started;
    if (launcher_) {
        started = launcher_(argv);
    } else {
        // Collecting here keeps children_ from growing over a long session.
        reapChildren();
        const pid_t pid = spawnDetached(argv);
        if (pid > 0) children_.push_back(pid);
        started = pid > 0;
    }
    if (!started) std::cerr << "Could not start xdg-open for \"" << url << "\".\n";
}

// Collects the exit status of finished xdg-open processes so none is left as a zombie.
void DesktopPlatform::reapChildren() {
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [](pid_t pid) {
                                       int status = 0;
                                       // waitpid gives 0 while the child runs, its id once it has
                                       // ended and -1 when there is no such child; the last two
                                       // both drop the entry.
                                       return waitpid(pid, &status, WNOHANG) != 0;
                                   }),
                    children_.end());
}

}  // namespace mx
