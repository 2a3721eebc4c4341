// What the desktop front end keeps of a window session for the next one: the mixer's two
// volumes and the language the player chose with --language. They live in the stored settings
// under keys of the front end's own ("frontEnd.volMusica", "frontEnd.volEfectos",
// "frontEnd.language"), which no behaviour of the game reads or writes.
#pragma once

#include <string>

namespace mx {

class Engine;

class FrontEndPrefs {
public:
    static constexpr const char* kLanguageKey = "frontEnd.language";
    static constexpr const char* kVolumeKeyPrefix = "frontEnd.";

    /// The language kept by an earlier session, empty when none.
    [[nodiscard]] static std::string keptLanguage(Engine& engine);
    /// Sets the mixer's volumes kept by an earlier session (before the first scene loads, so
    /// that its sliders show them). A kept value that is not a level in dB is left alone.
    static void restore(Engine& engine);
    /// Writes the mixer's volumes, and the language when one is given, into the stored
    /// settings; they are saved with the rest. False when the save that a quit needs failed.
    static bool keep(Engine& engine, const std::string& language);
};

}  // namespace mx
