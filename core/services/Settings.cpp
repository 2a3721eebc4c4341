// Typed reads of stored settings.
#include "core/services/Settings.h"

namespace mx {

// Looks a key up in the in-memory map and returns its value only when it is held as the requested
// type; otherwise the caller's fallback is returned.
int Settings::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

float Settings::getFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // No conversion: a key stored by setInt() gives the fallback here.
    if (const float* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

}  // namespace mx
