// The front end's own stored settings.
#include "platform/desktop/FrontEndPrefs.h"

#include <cmath>

#include "core/Engine.h"
#include "core/media/AudioSource.h"

namespace mx {

namespace {
constexpr const char* kVolumes[] = {"volMusica", "volEfectos"};
// The mixer's levels in dB: silence at -80, full at 0.
constexpr float kQuietest = -80, kLoudest = 0;

std::string volumeKey(const char* parameter) {
    return std::string(FrontEndPrefs::kVolumeKeyPrefix) + parameter;
}
}  // namespace

std::string FrontEndPrefs::keptLanguage(Engine& engine) {
    return engine.settings().getString(kLanguageKey, "");
}

void FrontEndPrefs::restore(Engine& engine) {
    for (const char* p : kVolumes) {
        const std::string key = volumeKey(p);
        if (!engine.settings().hasKey(key)) continue;
        const float db = engine.settings().getFloat(key, kLoudest);
        if (std::isfinite(db) && db >= kQuietest && db <= kLoudest) engine.mixer().setFloat(p, db);
    }
}

bool FrontEndPrefs::keep(Engine& engine, const std::string& language) {
    for (const char* p : kVolumes) {
        float db = 0;
        if (engine.mixer().getFloat(p, db)) engine.settings().setFloat(volumeKey(p), db);
    }
    if (!language.empty()) engine.settings().setString(kLanguageKey, language);
    // A quit saved the settings already, before these were written.
    return !engine.quitRequested() || engine.settings().save();
}

}  // namespace mx
