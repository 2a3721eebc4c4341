// Keyboard and controller focus over the screen's widgets: which button, slider or text field
// the arrows, a pad or a stick have moved to, and the box a finger or the focus frame uses.
// It knows nothing of keys: the front end says where to move and when to press.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Math.h"

namespace mx {

class Engine;
class SceneObject;

/// The box a widget is touched and framed in: an input field's own, else the Image of a live
/// Button or Slider. False when the object has no such widget.
bool widgetBox(const SceneObject& object, glm::vec4& box);

class UiFocus {
public:
    struct Target {
        SceneObject* object;
        glm::vec4 box;
    };
    /// Where the focus can rest: every live, interactable Button, live Slider and live
    /// InputField with a box, on the screen's canvases (roots on the UI layer), in tree order.
    [[nodiscard]] static std::vector<Target> targets(Engine& engine);

    /// The focused widget. When the one focused before is no longer a target (its panel
    /// closed, the scene changed), the focus goes to the first target of the topmost canvas
    /// (the last root drawn, so a panel over a screen takes it); null when there is none.
    SceneObject* current(Engine& engine);
    /// Moves to the target nearest in `direction` (a unit step: (1, 0) right, (0, 1) up):
    /// among those whose centre lies that way, the one closest along it, sideways distance
    /// counting twice. False, and the focus stays, when there is none that way.
    bool move(Engine& engine, Vec2 direction);
    /// Focuses an object (a click elsewhere, a test).
    void set(std::uint64_t id) { id_ = id; }

private:
    std::uint64_t id_ = 0;
};

}  // namespace mx
