// The desktop (Linux) device: locale language, network interfaces, local clock, xdg-open.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/services/Platform.h"

struct ifaddrs;

namespace mx {

/// The device services of a Linux desktop. The data folder is given by the caller (see
/// dataFolder()); addresses open in the user's browser through xdg-open.
class DesktopPlatform final : public Platform {
public:
    /// Starts argv[0] (looked up in PATH) with the given arguments, without waiting for it;
    /// true when it was started. Replaced in tests so that no browser opens.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    /// A platform that opens addresses with xdg-open.
    explicit DesktopPlatform(std::string dataFolder);
    DesktopPlatform(std::string dataFolder, Launcher launcher);
    ~DesktopPlatform() override;
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    /// The language chosen with setLanguage(), else that of the locale in LC_ALL, LC_MESSAGES
    /// or LANG (the first one set).
    [[nodiscard]] std::string language() const override;
    /// The language the game sees instead of the locale's ("Spanish"); empty: the locale's.
    void setLanguage(std::string name) { chosenLanguage_ = std::move(name); }
    /// LocalNetwork when a network interface other than loopback is up with an address.
    [[nodiscard]] Reachability reachability() const override;
    [[nodiscard]] RuntimePlatform runtime() const override { return RuntimePlatform::linux; }
    [[nodiscard]] LocalDateTime now() const override;
    [[nodiscard]] std::string persistentDataPath() const override { return dataFolder_; }
    /// Opens an http:, https:, mailto: or market: address, or a file:// address of a file
    /// inside the data folder (a shared picture), with `xdg-open <url>` (no shell); any other
    /// address is refused with a message on stderr. A mailto: address goes without the fields
    /// that are not a message's (see plainMailto). Does not wait.
    void launch(const std::string& url) override;
    /// True for "file://" and the absolute path of an existing file inside the data folder
    /// (after resolving links and "..").
    [[nodiscard]] bool isDataFileUrl(const std::string& url) const;

    /// The language name for a locale such as "es_ES.UTF-8": "Spanish", "French", ...;
    /// "English" for English, "C", "POSIX" and any language not in the table.
    [[nodiscard]] static std::string languageOfLocale(const std::string& locale);
    /// True for an address openUrl() passes on: an allowed scheme and no spaces or control
    /// characters.
    [[nodiscard]] static bool isOpenableUrl(const std::string& url);
    /// A mailto: address with only its recipients, subject and body: other fields (attach=,
    /// headers) are dropped, so "mailto:a@b.c?attach=/etc/passwd&subject=Hi" opens as
    /// "mailto:a@b.c?subject=Hi".
    [[nodiscard]] static std::string plainMailto(const std::string& url);
    /// Reachability from a getifaddrs() list.
    [[nodiscard]] static Reachability reachabilityOf(const ifaddrs* interfaces);

private:
    void reapChildren();

    std::string dataFolder_;
    std::string chosenLanguage_;
    Launcher launcher_;            ///< empty: spawn xdg-open ourselves
    std::vector<pid_t> children_;  ///< started xdg-open processes not yet reaped
};

}  // namespace mx
