// The browser's device services through small pieces of JavaScript.
#include "platform/web/WebPlatform.h"

#include <emscripten.h>

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>

#include "platform/desktop/DesktopPlatform.h"

namespace {

// clang-format off
EM_JS(char*, mx_web_language, (), {
    const lang = (navigator.languages && navigator.languages[0]) || navigator.language || "en";
    const size = lengthBytesUTF8(lang) + 1;
    const out = _malloc(size);
    stringToUTF8(lang, out, size);
    return out;
});
// The browser's own flag: true means some network is connected, not that the internet answers.
EM_JS(int, mx_web_online, (), { return navigator.onLine ? 1 : 0; });
EM_JS(void, mx_web_open, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener");
});
// With false, syncfs copies the in-memory files out to IndexedDB; true would load them the other
// way. It returns before the copy is done, and a failure shows only on the console.
EM_JS(void, mx_web_persist, (), {
    FS.syncfs(false, function(err) { if (err) console.error("morbelix: settings not stored", err); });
});
// clang-format on

}  // namespace

namespace mx {

std::string WebPlatform::language() const {
    // mx_web_language() allocates the text with _malloc, so it belongs to this function and is
    // freed on return.
    std::unique_ptr<char, decltype(&std::free)> tag(mx_web_language(), std::free);
    // "es-ES" reads like the locale "es_ES": the language code comes first in both.
    return DesktopPlatform::languageOfLocale(tag ? tag.get() : "");
}

// navigator.onLine cannot prove more than a local connection, so nothing stronger than
// LocalNetwork is reported.
Reachability WebPlatform::reachability() const {
    return mx_web_online() ? Reachability::LocalNetwork : Reachability::None;
}

LocalDateTime WebPlatform::now() const {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&t, &local)) return {};
    // tm counts years from 1900 and months from 0: 125 and 0 become 2025 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

void WebPlatform::launch(const std::string& url) {
    // rfind() with position 0 matches at the start only, so "x?u=http:" does not pass.
    const bool web = url.rfind("http:", 0) == 0 || url.rfind("https:", 0) == 0 ||
                     url.rfind("mailto:", 0) == 0 || url.rfind("market:", 0) == 0;
    if (!web || !DesktopPlatform::isOpenableUrl(url)) {
        std::cerr << "morbelix: the browser opens no address like \"" << url << "\"\n";
        return;
    }
    mx_web_open(url.c_str());
}

void persistDataFolder() { mx_web_persist(); }

}  // namespace mx
