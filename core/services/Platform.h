// Application services of the device the game runs on: language, network, addresses, clock.
#pragma once

#include <string>
#include <vector>

#include "core/services/Trace.h"

namespace mx {

enum class Reachability { None, CarrierData, LocalNetwork };
// GNU dialects predefine `linux` as a macro; the build is strict C++20, where it is not.
#ifdef linux
#undef linux
#endif
/// The platform the game runs on, as the game sees it (the game only asks whether it is android).
enum class RuntimePlatform { android, ios, linux, windows, macos, web };
const char* runtimePlatformName(RuntimePlatform p);
bool parseRuntimePlatform(const std::string& name, RuntimePlatform& out);

/// The system language that a name or code stands for, as the game compares it: "Spanish",
/// "spanish", "es", "ES", "es_ES", "es-AR" and "es_ES.UTF-8" all give "Spanish". False for
/// anything else (an empty text, "Klingon", "xx_YY"), leaving `out` as it was.
bool languageNamed(const std::string& text, std::string& out);
/// The language names languageNamed() knows, for messages: "Spanish (es), English (en), ...".
std::string knownLanguages();

/// Local calendar date and time (from the device clock; only for names and display, never
/// for game timing).
struct LocalDateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

/// The device. The engine owns one; tests and headless runs use ScriptedPlatform, the
/// desktop build DesktopPlatform.
class Platform {
public:
    virtual ~Platform() = default;
    /// System language, e.g. "Spanish", "English".
    [[nodiscard]] virtual std::string language() const = 0;
    [[nodiscard]] virtual Reachability reachability() const = 0;
    [[nodiscard]] virtual RuntimePlatform runtime() const = 0;
    [[nodiscard]] virtual LocalDateTime now() const = 0;
    /// Folder where the game may write files.
    [[nodiscard]] virtual std::string persistentDataPath() const = 0;
    /// Opens an address in the browser or store (never through a shell); traced as
    /// "urlOpened" ({"url"}) when the engine's trace is attached.
    void openUrl(const std::string& url);

    /// Where opened addresses are traced (the engine's trace); null: not traced.
    void traceTo(Trace* trace) { trace_ = trace; }

protected:
    /// Hands the address to the device.
    virtual void launch(const std::string& url) = 0;

private:
    Trace* trace_ = nullptr;  // non-owning: the engine owns both the trace and this service
};

/// A platform whose answers are set by the test or input script.
class ScriptedPlatform final : public Platform {
public:
    std::string languageValue = "English";
    Reachability reachabilityValue = Reachability::LocalNetwork;
    RuntimePlatform runtimeValue = RuntimePlatform::linux;
    LocalDateTime nowValue{2026, 1, 1, 12, 0, 0};
    std::string dataPath = "/tmp/morbelix";
    std::vector<std::string> openedUrls;

    std::string language() const override { return languageValue; }
    Reachability reachability() const override { return reachabilityValue; }
    RuntimePlatform runtime() const override { return runtimeValue; }
    LocalDateTime now() const override { return nowValue; }
    std::string persistentDataPath() const override { return dataPath; }

protected:
    void launch(const std::string& url) override { openedUrls.push_back(url); }
};

}  // namespace mx
