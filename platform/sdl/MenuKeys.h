// The keys and a controller working the screen's buttons, sliders and text fields: the arrows
// or the stick move a visible focus, Enter, Space or A press, Escape or B go back. They do so
// whenever the screen has such a widget and no player is in play (an active object tagged
// "Player" while the time scale is not 0): in the menus, the name entry and the end screens,
// and over a paused level; while a level runs the same keys move and fire, and the HUD's
// buttons have keys of their own (P, M).
#pragma once

#include <cstdint>

#include "core/ui/UiFocus.h"

namespace mx {

class Engine;
class InputSink;
class TouchControls;

class MenuKeys {
public:
    enum class Action { Up, Down, Left, Right, Press, Back };

    /// Whether the keys work the widgets now (see above).
    [[nodiscard]] bool active(Engine& engine);
    /// Carries out an action, through `sink` as a click or a slide would come. Left and right
    /// move a focused slider by a tenth of its range; a press on a text field opens it for
    /// typing (through `touch`, as a tap would). Back presses the live button marked `back`.
    /// False when the action found nothing to do (a key then does what it does in play).
    bool act(Action action, Engine& engine, InputSink& sink, TouchControls& touch);
    /// The focused widget while the keys work the widgets, else 0 (no frame is drawn).
    [[nodiscard]] std::uint64_t selected(Engine& engine);

    [[nodiscard]] UiFocus& focus() { return focus_; }

private:
    UiFocus focus_;
};

}  // namespace mx
