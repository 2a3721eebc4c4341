// The desktop platform's language from the locale, its address check and its reachability.
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <filesystem>
#include <fstream>

#include "platform/desktop/DesktopPlatform.h"
#include "tests/settings/TempFolder.h"

namespace mx {
namespace {

// Exercises DesktopPlatform without opening a browser or asking the machine about its network. The
// launcher handed to the constructor only records the argument lists it receives, and
// reachabilityOf gets an interface list built by hand. Locale codes are tested directly through
// languageOfLocale, then through language() with the environment variables set. The address tests
// build a new platform and a new record for each row, so a launch counted there belongs to that
// row's address.
TEST(DesktopPlatform, LanguageComesFromTheLocaleCode) {
    // The whole language code counts, in either case, not its first letters: "ES_mx" is Spanish,
    // but "est_EE" falls back to English although it begins with "es". Whatever follows the code,
    // such as a region, an encoding or "@valencia", does not change the result.
    const std::pair<const char*, const char*> cases[] = {
        {"es_ES.UTF-8", "Spanish"},
        {"es", "Spanish"},
        {"ES_mx", "Spanish"},
        {"en_US.UTF-8", "English"},
        {"ca_ES@valencia", "Catalan"},
        {"fr_FR", "French"},
        {"pt_BR.UTF-8", "Portuguese"},
        {"eu_ES", "Basque"},
        {"est_EE", "English"},
        {"C", "English"},
        {"C.UTF-8", "English"},
        {"POSIX", "English"},
        {"", "English"},
        {"xx_YY", "English"},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(DesktopPlatform::languageOfLocale(locale), language) << locale;
}

TEST(DesktopPlatform, LanguageVariablesAreReadInLocaleOrder) {
    struct EnvCase {
        const char* all;
        const char* messages;
        const char* lang;
        const char* expected;
    };
    // An empty variable counts as unset: in the second row LC_ALL is "", so LC_MESSAGES gives
    // Spanish before LANG's German is looked at.
    const EnvCase cases[] = {
        {"es_ES.UTF-8", "fr_FR", "de_DE", "Spanish"}, {"", "es_ES", "de_DE", "Spanish"},
        {nullptr, nullptr, "es_AR.UTF-8", "Spanish"}, {nullptr, "fr_FR", "es_ES", "French"},
        {nullptr, nullptr, nullptr, "English"},
    };
    // One platform serves every row, so language() has to read the environment on each call; an
    // answer remembered from the first row would fail at the fourth, which expects French.
    DesktopPlatform platform("/data");
    for (const EnvCase& c : cases) {
        test::EnvGuard env;
        env.set("LC_ALL", c.all);
        env.set("LC_MESSAGES", c.messages);
        env.set("LANG", c.lang);
        EXPECT_EQ(platform.language(), c.expected)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

TEST(DesktopPlatform, OnlyWebMailAndStoreAddressesAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/page?id=1&x=%20", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"mailto:someone@example.com", true},
        {"market://details?id=com.example.game", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"httpsx://example.com", false},
        {"https:", false},
        {"", false},
        {"-https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"/usr/bin/xterm", false},
    };
    for (const auto& [url, allowed] : cases) {
        std::vector<std::vector<std::string>> launched;
        // Returning true reports a successful launch although nothing is started. The lambda holds
        // `launched` by reference, so the record is declared before the platform.
        DesktopPlatform platform("/data", [&](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
        EXPECT_EQ(DesktopPlatform::isOpenableUrl(url), allowed) << url;
        testing::internal::CaptureStderr();
        platform.openUrl(url);
        const std::string stderrText = testing::internal::GetCapturedStderr();
        if (allowed) {
            ASSERT_EQ(launched.size(), 1u) << url;
            // The address travels as one argument of its own, so characters that mean something to
            // a shell, like the & in the first row, arrive unchanged.
            EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", url}));
            EXPECT_EQ(stderrText, "");
        } else {
            EXPECT_TRUE(launched.empty()) << url;
            EXPECT_NE(stderrText.find("Refused"), std::string::npos) << url;
            // The first line break must also be the last character, so the refusal is exactly one
            // line. For the address containing "\n--help", printing it raw would put a break
            // earlier and fail here.
            EXPECT_EQ(stderrText.find('\n'), stderrText.size() - 1) << "no control character shown";
        }
    }
}

TEST(DesktopPlatform, AMailAddressGoesWithItsRecipientsSubjectAndBodyOnly) {
    // Recipients, subject and body fields stay in their order and spelling, while other fields are
    // dropped whatever their case. Separators are tidied too: losing the only field removes the
    // "?", and losing ATTACHMENT from the middle leaves a single "&" between subject and body.
    const std::pair<const char*, const char*> cases[] = {
        {"mailto:a@example.com?attach=/etc/passwd", "mailto:a@example.com"},
        {"mailto:a@example.com?subject=Hola&ATTACHMENT=%2Fetc%2Fshadow&body=Hi&cc=b@example.com",
         "mailto:a@example.com?subject=Hola&body=Hi&cc=b@example.com"},
        {"MAILTO:?to=a@example.com&in-reply-to=x&bcc=c@example.com&Subject=S",
         "MAILTO:?to=a@example.com&bcc=c@example.com&Subject=S"},
        {"mailto:a@example.com", "mailto:a@example.com"},
    };
    for (const auto& [url, opened] : cases) {
        std::vector<std::vector<std::string>> launched;
        DesktopPlatform platform("/data", [&](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
        platform.openUrl(url);
        ASSERT_EQ(launched.size(), 1u) << url;
        // Element 0 is the command, so the address is element 1.
        EXPECT_EQ(launched[0][1], opened) << url;
    }
}

TEST(DesktopPlatform, OpensFilesOfTheDataFolderOnly) {
    test::TempFolder dir;
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data/foto.png") << "png";
    // This file really exists outside the data folder, so the rows leading to it are refused for
    // where it lies, not because it is missing.
    std::ofstream(dir / "fuera.png") << "png";
    std::filesystem::create_symlink(dir / "fuera.png", dir / "data/enlace.png");
    const std::string data = dir / "data";
    const std::pair<std::string, bool> cases[] = {
        {"file://" + data + "/foto.png", true},    {"file://" + data + "/../fuera.png", false},
        {"file://" + data + "/enlace.png", false},  // a link that leads out
        {"file://" + data + "/nada.png", false},   {"file://" + data, false},  // the folder itself
        {"file://" + (dir / "fuera.png"), false},  {"file://data/foto.png", false},
    };
    for (const auto& [url, allowed] : cases) {
        std::vector<std::vector<std::string>> launched;
        DesktopPlatform platform(data, [&](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
        testing::internal::CaptureStderr();
        platform.openUrl(url);
        const std::string stderrText = testing::internal::GetCapturedStderr();
        // The captured text joins the failure message, showing what openUrl reported for the row
        // that failed.
        EXPECT_EQ(launched.size(), allowed ? 1u : 0u) << url << " " << stderrText;
        if (allowed) {
            EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", url}));
        }
    }
}

TEST(DesktopPlatform, ANetworkInterfaceOtherThanLoopbackMeansLocalNetwork) {
    // Only the address families are filled in; the addresses stay zero, so the expected results
    // rest on family and flags alone.
    sockaddr_in v4{};
    v4.sin_family = AF_INET;
    sockaddr_in6 v6{};
    v6.sin6_family = AF_INET6;
    // On Linux an interface can be listed with a link-level entry even when it has no IP address,
    // so such an entry must not count as a network.
    sockaddr link{};
    link.sa_family = AF_PACKET;

    struct Interface {
        unsigned flags;
        sockaddr* address;
    };
    struct NetCase {
        const char* what;
        std::vector<Interface> interfaces;
        Reachability expected;
    };
    auto* a4 = reinterpret_cast<sockaddr*>(&v4);
    auto* a6 = reinterpret_cast<sockaddr*>(&v6);
    // An interface counts when it is up, is not loopback and has an IPv4 or IPv6 address.
    // IFF_RUNNING is not required, as the wireless row shows, and a loopback entry at the head of
    // the list must not end the search.
    const NetCase cases[] = {
        {"no interfaces", {}, Reachability::None},
        {"loopback only",
         {{IFF_UP | IFF_LOOPBACK, a4}, {IFF_UP | IFF_LOOPBACK, a6}},
         Reachability::None},
        {"ethernet up",
         {{IFF_UP | IFF_LOOPBACK, a4}, {IFF_UP | IFF_RUNNING, a4}},
         Reachability::LocalNetwork},
        {"wireless up with IPv6 only", {{IFF_UP, a6}}, Reachability::LocalNetwork},
        {"interface down", {{IFF_BROADCAST, a4}}, Reachability::None},
        {"up without an address", {{IFF_UP, nullptr}}, Reachability::None},
        {"up with a link address only", {{IFF_UP, &link}}, Reachability::None},
    };
    for (const NetCase& c : cases) {
        // Sized once and never grown, because the nodes point at each other inside the vector and
        // a reallocation would leave those links dangling.
        std::vector<ifaddrs> nodes(c.interfaces.size());
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            nodes[i].ifa_flags = c.interfaces[i].flags;
            nodes[i].ifa_addr = c.interfaces[i].address;
            nodes[i].ifa_next = i + 1 < nodes.size() ? &nodes[i + 1] : nullptr;
        }
        // A list without interfaces is a null head, passed explicitly because data() of an empty
        // vector need not be null.
        EXPECT_EQ(DesktopPlatform::reachabilityOf(nodes.empty() ? nullptr : nodes.data()),
                  c.expected)
            << c.what;
    }
}

}  // namespace
}  // namespace mx
