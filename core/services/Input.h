// Virtual input: the on-screen joystick axes and buttons, the standard (keyboard) axes and
// named keys. Tests, input scripts and the desktop front end all feed this one state.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mx {

class Input {
public:
    // Read side, for behaviours.
    /// On-screen axis ("Horizontal", "Vertical"), -1 to 1; 0 when never set.
    [[nodiscard]] float axis(std::string_view name) const;
    /// Standard input axis (keyboard or game pad), -1 to 1; 0 on a phone.
    [[nodiscard]] float standardAxis(std::string_view name) const;
    /// Virtual button ("Fire1", "Jump"): went down in this frame / is held / went up.
    [[nodiscard]] bool buttonDown(std::string_view name) const;
    [[nodiscard]] bool button(std::string_view name) const;
    [[nodiscard]] bool buttonUp(std::string_view name) const;
    /// Key by name ("escape", "p", ...) pressed in this frame.
    [[nodiscard]] bool keyDown(std::string_view key) const;

    // Write side, for the front end and scripts. A press or release takes effect in the next
    // frame that begins; a press and release before one frame still counts as a press.
    void setAxis(const std::string& name, float value);
    void setStandardAxis(const std::string& name, float value);
    void pressButton(const std::string& name);
    void releaseButton(const std::string& name);
    void pressKey(const std::string& key);

    /// Called by the engine as a frame begins: queued presses become this frame's.
    void beginFrame();

private:
    std::map<std::string, float, std::less<>> axes_, standardAxes_;
    std::set<std::string, std::less<>> held_, down_, up_, keysDown_;
    std::set<std::string, std::less<>> pendingKeys_;
    // Presses (true) and releases (false) since the last frame, in the order they came: a
    // release then a press of a held button leaves it held.
    std::vector<std::pair<std::string, bool>> pendingButtons_;
};

}  // namespace mx
