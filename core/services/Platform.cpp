// Names of the running platforms and of the system languages.
#include "core/services/Platform.h"

#include <cctype>
#include <utility>

namespace mx {

namespace {
// Turns platform names and language texts into the values the game uses and back, by searching two
// fixed tables. Both parsers write their output only on a match. The platform table is indexed by
// the enum's value, so its order must follow RuntimePlatform.
constexpr const char* kNames[] = {"android", "ios", "linux", "windows", "macos", "web"};
constexpr int kCount = sizeof(kNames) / sizeof(kNames[0]);

/// Language codes (ISO 639-1) and the names the game compares against.
constexpr std::pair<const char*, const char*> kLanguages[] = {
    {"es", "Spanish"}, {"en", "English"}, {"ca", "Catalan"},    {"fr", "French"},
    {"de", "German"},  {"it", "Italian"}, {"pt", "Portuguese"}, {"nl", "Dutch"},
    {"eu", "Basque"},  {"ru", "Russian"}, {"pl", "Polish"},     {"ja", "Japanese"},
    {"zh", "Chinese"}, {"ko", "Korean"},  {"ar", "Arabic"},     {"sv", "Swedish"},
};

std::string lower(const std::string& text) {
    // std::tolower needs a non-negative value, hence the cast through unsigned char for bytes
    // above 127.
    std::string out;
    for (char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

bool languageNamed(const std::string& text, std::string& out) {
    const std::string low = lower(text);
    // A code: letters, then nothing or a region, encoding or modifier ("es_ES.UTF-8@euro").
    std::size_t n = 0;
    while (n < low.size() && std::isalpha(static_cast<unsigned char>(low[n]))) ++n;
    // "es_ES" stops at n = 2 on '_', so code "es" counts; "es1" stops on '1' and does not. Empty
    // text gives an empty code, which matches no entry.
    const bool tail =
        n == low.size() || low[n] == '_' || low[n] == '-' || low[n] == '.' || low[n] == '@';
    const std::string code = low.substr(0, n);
    for (const auto& [iso, name] : kLanguages)
        if (low == lower(name) || (tail && code == iso)) {
            out = name;
            return true;
        }
    return false;
}

std::string knownLanguages() {
    std::string out;
    for (const auto& [iso, name] : kLanguages)
        out += (out.empty() ? "" : ", ") + std::string(name) + " (" + iso + ")";
    return out;
}

// No range check: p must be one of the declared enumerators.
const char* runtimePlatformName(RuntimePlatform p) { return kNames[static_cast<int>(p)]; }

void Platform::openUrl(const std::string& url) {
    // Traced before launch(), so the request is recorded whatever the device does with it.
    if (trace_) trace_->emit("urlOpened", {{"url", url}});
    launch(url);
}

bool parseRuntimePlatform(const std::string& name, RuntimePlatform& out) {
    for (int i = 0; i < kCount; ++i)
        if (name == kNames[i]) {
            out = static_cast<RuntimePlatform>(i);
            return true;
        }
    return false;
}

}  // namespace mx
