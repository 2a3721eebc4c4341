// The on-screen controls of the phone, worked by touch or mouse with several fingers at once:
// a joystick for the virtual axes, the "Fire1" and "Jump" buttons, and the scene's own UI
// (the magic button, pause, sliders, text fields) under a finger. No SDL here: the front end
// passes fingers in canvas units (see core/render/View.h).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/render/DrawList.h"

namespace mx {

class Engine;
class InputSink;
class InputField;
class SceneObject;

class TouchControls {
public:
    /// Where the controls sit on the canvas.
    struct Layout {
        Vec2 stick{-720, -320};
        float stickRadius = 150;  ///< the knob's reach; a finger within twice this takes the stick
        Vec2 fire{560, -400};
        Vec2 jump{640, -220};
        float buttonRadius = 80;
    };
    Layout layout;

    /// A finger (or the mouse, id -1) touches, moves, lifts. Scene UI under the finger comes
    /// first: a button clicks when the finger lifts over it, a slider follows the finger, a
    /// text field takes the keyboard. Otherwise the stick or an on-screen button is worked.
    void down(std::int64_t finger, Vec2 canvas, Engine& engine, InputSink& sink);
    void move(std::int64_t finger, Vec2 canvas, Engine& engine, InputSink& sink);
    void up(std::int64_t finger, Vec2 canvas, Engine& engine, InputSink& sink);
    /// Every finger lifted without clicks (the window lost focus, the scene changed).
    void clear();

    /// Whether the joystick and buttons are drawn: from the first finger on the screen (or a
    /// mouse press away from the scene's UI) until keyboard or controller input hides them,
    /// so that they cover nothing for a player who does not touch.
    [[nodiscard]] bool shown() const { return shown_; }
    /// Keyboard or controller input: the controls go until the screen is touched again.
    void hide() { shown_ = false; }

    /// The joystick's axes, each -1 to 1, within the unit circle.
    [[nodiscard]] Vec2 stick() const { return stick_; }
    /// Whether a finger holds the on-screen "Fire1" or "Jump" button.
    [[nodiscard]] bool held(const std::string& button) const;
    /// The button under a held finger (its pressed look), 0 when none.
    [[nodiscard]] std::uint64_t pressedObject() const;
    /// The text field a tap chose for typing; empty when none.
    [[nodiscard]] std::uint64_t focusedField() const { return focused_; }
    void setFocusedField(std::uint64_t id) { focused_ = id; }

    /// While shown: the joystick and buttons as pictures over the canvas (sprites "mandoBase",
    /// "mandoPalanca", "botonDisparo", "botonSalto" when the assets have them, else flat shapes).
    void appendOverlay(Engine& engine, std::vector<DrawItem>& items) const;

    /// The topmost live Button, Slider or InputField whose box holds the canvas point, or null.
    [[nodiscard]] static SceneObject* widgetAt(Engine& engine, Vec2 canvas);

private:
    enum class Role { None, Widget, Stick, Fire, Jump };
    struct Touch {
        Role role = Role::None;
        std::uint64_t object = 0;
    };
    void slideTo(SceneObject& object, Vec2 canvas, InputSink& sink);

    std::map<std::int64_t, Touch> touches_;
    std::int64_t stickFinger_ = 0;
    bool stickHeld_ = false;
    Vec2 stick_{0, 0};
    std::uint64_t focused_ = 0;
    bool shown_ = false;
};

}  // namespace mx
