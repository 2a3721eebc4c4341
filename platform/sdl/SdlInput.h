// The desktop player's input on SDL2: keyboard (arrows and WASD for the virtual axes, the
// up/down keys also for the standard axis "Vertical"; Space, J or Ctrl for "Fire1"; K, X or
// Shift for "Jump"; M for the magic button; P and Escape for pause), mouse and touch on the
// on-screen controls (see TouchControls), and game controllers through SDL's game-controller
// API, plugged in and out at any time (left stick or pad for the axes, A "Fire1", B or X
// "Jump", Y the magic button, Start pause). Where no player is in play the arrows, WASD, the
// pad and the stick move a focus over the screen's widgets instead, Enter, Space or A press,
// Escape or B go back (see MenuKeys).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/sdl/MenuKeys.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TouchControls.h"
#include "platform/sdl/Viewport.h"

namespace mx {

class Engine;
class InputSink;

class SdlInput {
public:
    explicit SdlInput(Engine& engine) : engine_(engine) {}
    ~SdlInput() = default;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// The window's drawing area, for mouse and touch positions.
    void setViewport(const Viewport& v, int pixelWidth, int pixelHeight);
    /// One SDL event. Clicks, key presses and typed text go to `sink` at once; held keys,
    /// sticks and fingers are gathered for update().
    void handle(const SDL_Event& event, InputSink& sink);
    /// Before each frame: the virtual axes, the standard axis "Vertical" and the buttons
    /// "Fire1" and "Jump" from every source together, written to `sink` where they changed.
    void update(InputSink& sink);

    [[nodiscard]] TouchControls& touch() { return touch_; }
    [[nodiscard]] MenuKeys& menuKeys() { return menu_; }
    [[nodiscard]] const TouchControls& touch() const { return touch_; }
    /// The canvas look of held and hovered buttons and the text being typed.
    [[nodiscard]] UiState uiState(bool caretOn) const;

    /// Dead zone of a controller's stick, as a share of its reach.
    static constexpr float kDeadZone = 0.2f;

private:
    struct Pad {
        Vec2 stick{0, 0};
        std::set<int> buttons;  // SDL_GameControllerButton values held
    };
    void clickByName(const char* name, InputSink& sink);
    /// Presses the screen's "any input" button (a title's go-on button), if one is live.
    void pressAnyInputButton(InputSink& sink);
    /// A key or pad button as a focus action, when the keys work the widgets and the action
    /// found something to do.
    bool menuAction(std::optional<MenuKeys::Action> action, InputSink& sink);
    void focusChanged(InputSink& sink);
    void endEdit(InputSink& sink);
    /// Text the game writes into the field being typed into (an on-screen keyboard's keys)
    /// becomes what is being typed.
    void followFields();
    [[nodiscard]] bool keyHeld(std::initializer_list<SDL_Scancode> keys) const;
    [[nodiscard]] bool padHeld(std::initializer_list<int> buttons) const;

    Engine& engine_;
    TouchControls touch_;
    MenuKeys menu_;
    std::uint64_t selected_ = 0;   // the focused widget drawn with its frame
    std::optional<Vec2> pointer_;  // the mouse pointer on the canvas, while it is in the window
    Viewport viewport_;
    int pixelW_ = 1920, pixelH_ = 1080;
    std::set<SDL_Scancode> keys_;
    std::map<SDL_JoystickID, Pad> pads_;
    std::map<SDL_JoystickID, ControllerPtr> open_;
    std::map<std::string, float> axes_{{"Horizontal", 0}, {"Vertical", 0}}, stdAxes_;
    std::map<std::string, bool> buttons_{{"Fire1", false}, {"Jump", false}};
    std::uint64_t editing_ = 0;  // the text field being typed into
    std::string text_;
    std::string fieldSeen_;  // the field's text as last seen while typing
};

}  // namespace mx
