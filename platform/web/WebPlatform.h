// The browser as the device: the page's language, navigator.onLine, the local clock, links
// opened in a new tab, the data folder kept in the browser's IndexedDB.
#pragma once

#include <string>

#include "core/services/Platform.h"

namespace mx {

/// The device services of a web browser (the emscripten build only).
class WebPlatform final : public Platform {
public:
    /// The folder, inside emscripten's file system, that page/pre.js mounts on IndexedDB.
    static constexpr const char* kDataFolder = "/data";

    /// The language of navigator.language ("es-ES" is "Spanish"; English when unknown).
    [[nodiscard]] std::string language() const override;
    /// LocalNetwork while the browser says it is online, else None.
    [[nodiscard]] Reachability reachability() const override;
    [[nodiscard]] RuntimePlatform runtime() const override { return RuntimePlatform::web; }
    [[nodiscard]] LocalDateTime now() const override;
    [[nodiscard]] std::string persistentDataPath() const override { return kDataFolder; }
    /// Opens an http:, https:, mailto: or market: address in a new tab; any other address
    /// (a file of the data folder has no address in a browser) is refused on stderr.
    void launch(const std::string& url) override;
};

/// Writes the data folder back to IndexedDB (in the background; the browser keeps the order).
void persistDataFolder();

}  // namespace mx
