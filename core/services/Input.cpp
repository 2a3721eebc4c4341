// Virtual input state with per-frame edge detection.
#include "core/services/Input.h"

#include <algorithm>

namespace mx {

namespace {
float lookup(const std::map<std::string, float, std::less<>>& m, std::string_view name) {
    auto it = m.find(name);
    return it == m.end() ? 0.0f : it->second;
}
}  // namespace

float Input::axis(std::string_view name) const { return lookup(axes_, name); }
float Input::standardAxis(std::string_view name) const { return lookup(standardAxes_, name); }
bool Input::buttonDown(std::string_view name) const { return down_.count(name) > 0; }
bool Input::button(std::string_view name) const {
    return held_.count(name) > 0 || buttonDown(name);
}
bool Input::buttonUp(std::string_view name) const { return up_.count(name) > 0; }
bool Input::keyDown(std::string_view key) const { return keysDown_.count(key) > 0; }

void Input::setAxis(const std::string& name, float v) { axes_[name] = std::clamp(v, -1.0f, 1.0f); }
void Input::setStandardAxis(const std::string& name, float v) {
    standardAxes_[name] = std::clamp(v, -1.0f, 1.0f);
}
void Input::pressButton(const std::string& name) { pendingButtons_.emplace_back(name, true); }
void Input::releaseButton(const std::string& name) { pendingButtons_.emplace_back(name, false); }
void Input::pressKey(const std::string& key) { pendingKeys_.insert(key); }

void Input::beginFrame() {
    down_.clear();
    up_.clear();
    keysDown_.swap(pendingKeys_);
    pendingKeys_.clear();
    for (const auto& [b, press] : pendingButtons_) {
        if (press) {
            if (held_.insert(b).second) down_.insert(b);
        } else if (held_.erase(b)) {
            up_.insert(b);
        }
    }
    pendingButtons_.clear();
}

}  // namespace mx
