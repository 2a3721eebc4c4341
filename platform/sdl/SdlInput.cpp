// SDL events to virtual input.
#include "platform/sdl/SdlInput.h"

#include <cmath>

#include "core/Engine.h"
#include "core/ui/Characters.h"
#include "core/ui/Widgets.h"
#include "platform/sdl/InputSink.h"

namespace mx {

namespace {

// Turns SDL events into virtual axes, buttons, clicks and typed text. handle() records what is
// held in keys_, pads_ and touch_, and offers key and pad presses to the menu focus before play; a
// press the focus takes is not recorded as held. update() then merges keyboard, pads and touch,
// and tells the sink only what changed since its last call. While a text field is edited, editing_
// holds its object's id and text_ the typed text, which reaches the field through the sink when
// the edit ends. uiState() hands the resulting focus, hover and text to whoever draws the widgets.
float stickValue(Sint16 raw) {
    // The raw range is lopsided: -32768 / 32767 falls just below -1, so the low end is clamped.
    const float v = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
    return std::abs(v) < SdlInput::kDeadZone ? 0 : v;
}

// Space is a menu press here and Fire1 in update(). handle() asks the menu first, so a Space that
// presses a widget does not also fire.
std::optional<MenuKeys::Action> keyAction(SDL_Scancode sc) {
    using A = MenuKeys::Action;
    switch (sc) {
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W:
            return A::Up;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S:
            return A::Down;
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A:
            return A::Left;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D:
            return A::Right;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_SPACE:
            return A::Press;
        case SDL_SCANCODE_ESCAPE:
            return A::Back;
        default:
            return std::nullopt;
    }
}

// A and B have a second meaning in update(), as Fire1 and Jump; as with the keys, the menu gets
// the first say.
std::optional<MenuKeys::Action> padAction(int b) {
    using A = MenuKeys::Action;
    switch (b) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return A::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return A::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return A::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return A::Right;
        case SDL_CONTROLLER_BUTTON_A:
            return A::Press;
        case SDL_CONTROLLER_BUTTON_B:
            return A::Back;
        default:
            return std::nullopt;
    }
}

// A stick pushed past half its reach on one axis, as a focus step.
constexpr float kStickStep = 0.5f;

// The stronger of two readings of an axis.
float stronger(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

}  // namespace

// Finger events need the pixel size as well as the viewport, so the two are set together whenever
// the drawing target changes size.
void SdlInput::setViewport(const Viewport& v, int pixelWidth, int pixelHeight) {
    viewport_ = v;
    pixelW_ = pixelWidth;
    pixelH_ = pixelHeight;
}

bool SdlInput::keyHeld(std::initializer_list<SDL_Scancode> keys) const {
    for (auto k : keys)
        if (keys_.count(k)) return true;
    return false;
}

bool SdlInput::padHeld(std::initializer_list<int> buttons) const {
    for (const auto& [id, pad] : pads_)
        for (int b : buttons)
            if (pad.buttons.count(b)) return true;
    return false;
}

// A name that is not found, or a button that is not live and interactable, makes this do nothing.
void SdlInput::clickByName(const char* name, InputSink& sink) {
    if (SceneObject* o = engine_.find(name))
        if (auto* b = o->get<Button>(); b && b->isLive() && b->interactable) sink.click(*b);
}

// Stops at the first button that qualifies, in the engine's object order, so one input clicks at
// most one.
void SdlInput::pressAnyInputButton(InputSink& sink) {
    for (SceneObject* o : engine_.objects())
        if (auto* b = o->get<Button>(); b && b->anyInput && b->isLive() && b->interactable) {
            sink.click(*b);
            return;
        }
}

// True only when the focus used the action. On false the callers go on and treat the input as
// play.
bool SdlInput::menuAction(std::optional<MenuKeys::Action> action, InputSink& sink) {
    if (!action || !menu_.active(engine_) || !menu_.act(*action, engine_, sink, touch_))
        return false;
    focusChanged(sink);  // a press on a text field opens it for typing
    return true;
}

// Ends the edit without touching the focus kept in touch_. The text is delivered only if the
// object still exists and its field is live; otherwise it is dropped.
void SdlInput::endEdit(InputSink& sink) {
    if (!editing_) return;
    SceneObject* o = engine_.objectById(editing_);
    editing_ = 0;
    if (o)
        if (auto* f = o->get<InputField>(); f && f->isLive()) sink.type(*f, text_);
    text_.clear();
    SDL_StopTextInput();
}

// Brings the edit in line with the field touch_ has focused. Moving from one field to another
// delivers the first one's text before the second one's is loaded, since both use text_.
void SdlInput::focusChanged(InputSink& sink) {
    const std::uint64_t now = touch_.focusedField();
    if (now == editing_) return;
    endEdit(sink);
    if (SceneObject* o = now ? engine_.objectById(now) : nullptr) {
        editing_ = now;
        text_ = o->get<InputField>() ? o->get<InputField>()->text : "";
        // Remembers the field's own text, so that followFields() can tell a change made by the
        // game from typing.
        fieldSeen_ = text_;
        SDL_StartTextInput();
    }
}

// Typing changes text_ alone, so the field's text differs from fieldSeen_ only when something else
// set it, and that text then replaces what was typed. With "Ana" in the field and "Anab" typed,
// nothing happens; if the field is set to "Eva", text_ becomes "Eva".
void SdlInput::followFields() {
    if (!editing_) return;
    SceneObject* o = engine_.objectById(editing_);
    const InputField* f = o ? o->get<InputField>() : nullptr;
    if (f && f->text != fieldSeen_) text_ = fieldSeen_ = f->text;
}

void SdlInput::handle(const SDL_Event& e, InputSink& sink) {
    switch (e.type) {
        case SDL_KEYDOWN: {
            const SDL_Scancode sc = e.key.keysym.scancode;
            // Keys pressed during an edit stop here and never enter keys_, so typing a "w" does
            // not move the player.
            if (editing_) {
                if (sc == SDL_SCANCODE_BACKSPACE) {
                    // One character off the end, however many bytes it takes in UTF-8.
                    while (!text_.empty() &&
                           (static_cast<unsigned char>(text_.back()) & 0xC0) == 0x80)
                        text_.pop_back();
                    // The last byte left is a lead byte or plain ASCII. For "é" (C3 A9) the loop
                    // removes A9 and this removes C3.
                    if (!text_.empty()) text_.pop_back();
                } else if (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER ||
                           sc == SDL_SCANCODE_ESCAPE) {
                    // The focus must go first: were it still set, the next focusChanged() would
                    // open the field again.
                    touch_.setFocusedField(0);
                    endEdit(sink);
                }
                return;
            }
            // Repeats are dropped below the editing branch, so a held Backspace keeps deleting
            // while a held play key counts once.
            if (e.key.repeat) return;
            // Taken by the focus, the key is not held for play.
            if (menuAction(keyAction(sc), sink)) return;
            keys_.insert(sc);
            pressAnyInputButton(sink);
            touch_.hide();
            // The game pauses on the key "p"; Escape pauses too, and is passed on by its name.
            if (sc == SDL_SCANCODE_P || sc == SDL_SCANCODE_ESCAPE) sink.key("p");
            if (sc == SDL_SCANCODE_ESCAPE) sink.key("escape");
            if (sc == SDL_SCANCODE_M) clickByName("botonMagia", sink);
            return;
        }
        case SDL_KEYUP:
            // Runs during an edit too, so a key held since before the edit began is still let go.
            keys_.erase(e.key.keysym.scancode);
            return;
        case SDL_TEXTINPUT:
            if (!editing_) return;
            if (SceneObject* o = engine_.objectById(editing_))
                if (auto* f = o->get<InputField>()) {
                    // The field's limit, cut between characters: an emoji or a letter with
                    // its accent typed past it goes whole.
                    text_ += e.text.text;
                    // A limit of zero or less means no limit.
                    if (f->characterLimit > 0)
                        text_.resize(
                            characterCut(text_, static_cast<std::size_t>(f->characterLimit)));
                }
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            // Touches also arrive as mouse events; they are handled as fingers below.
            if (e.type == SDL_MOUSEMOTION ? e.motion.which == SDL_TOUCH_MOUSEID
                                          : e.button.which == SDL_TOUCH_MOUSEID)
                return;
            // Motion passes whatever the button state, as the hover position needs it; presses and
            // releases count for the left button only.
            if (e.type != SDL_MOUSEMOTION && e.button.button != SDL_BUTTON_LEFT) return;
            const Vec2 p = e.type == SDL_MOUSEMOTION
                               ? viewport_.canvasOfPoint({static_cast<float>(e.motion.x),
                                                          static_cast<float>(e.motion.y)})
                               : viewport_.canvasOfPoint({static_cast<float>(e.button.x),
                                                          static_cast<float>(e.button.y)});
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                pressAnyInputButton(sink);
                // The mouse goes through the touch controls as one more finger, with the id -1.
                touch_.down(-1, p, engine_, sink);
            }
            if (e.type == SDL_MOUSEMOTION) touch_.move(-1, p, engine_, sink);
            // Kept for uiState(), which looks up the hovered button from it.
            pointer_ = p;
            if (e.type == SDL_MOUSEBUTTONUP) touch_.up(-1, p, engine_, sink);
            // The touch controls may have moved the text focus during this event, so the edit is
            // brought in line at once.
            focusChanged(sink);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Finger positions are shares of the window; the window is the drawing target.
            const Vec2 p = viewport_.canvasOf({e.tfinger.x * static_cast<float>(pixelW_),
                                               e.tfinger.y * static_cast<float>(pixelH_)});
            const auto id = static_cast<std::int64_t>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                pressAnyInputButton(sink);
                touch_.down(id, p, engine_, sink);
            }
            if (e.type == SDL_FINGERMOTION) touch_.move(id, p, engine_, sink);
            if (e.type == SDL_FINGERUP) touch_.up(id, p, engine_, sink);
            focusChanged(sink);
            return;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // In this event `which` is a device index, while the later controller events carry the
            // instance id; pads_ and open_ are therefore keyed by the id read from the opened
            // controller.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
                open_[id].reset(c);
                pads_[id];
            }
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Dropping the pad's state also drops its held buttons and stick, so the next update()
            // reports them released unless another input holds them.
            pads_.erase(e.cdevice.which);
            open_.erase(e.cdevice.which);
            return;
        case SDL_CONTROLLERAXISMOTION: {
            Pad& pad = pads_[e.caxis.which];
            if (stickValue(e.caxis.value) != 0) touch_.hide();
            // The old position makes the step an edge: going from 0.3 to 0.7 moves the focus once,
            // going on to 0.9 does not, and the stick must return to 0.5 or less before it can
            // step again.
            const Vec2 was = pad.stick;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) pad.stick.x = stickValue(e.caxis.value);
            // SDL's y grows downwards; the game's upwards.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) pad.stick.y = -stickValue(e.caxis.value);
            // Pushed past the step on an axis: one move of the focus.
            using A = MenuKeys::Action;
            if (std::abs(pad.stick.x) > kStickStep && std::abs(was.x) <= kStickStep)
                menuAction(pad.stick.x > 0 ? A::Right : A::Left, sink);
            if (std::abs(pad.stick.y) > kStickStep && std::abs(was.y) <= kStickStep)
                menuAction(pad.stick.y > 0 ? A::Up : A::Down, sink);
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Pad& pad = pads_[e.cbutton.which];
            const int b = e.cbutton.button;
            if (e.type == SDL_CONTROLLERBUTTONUP) {
                // A release is recorded before any menu or edit handling, so it cannot be
                // swallowed by them.
                pad.buttons.erase(b);
                return;
            }
            // A controller does not type: what the keyboard typed is kept before it acts.
            touch_.setFocusedField(0);
            endEdit(sink);
            // A press the focus takes is not entered in the pad's buttons, so choosing a menu item
            // with A does not also hold Fire1.
            if (menuAction(padAction(b), sink)) return;
            pad.buttons.insert(b);
            touch_.hide();
            if (b == SDL_CONTROLLER_BUTTON_START) {
                pressAnyInputButton(sink);
                sink.key("p");
                sink.key("escape");
            }
            if (b == SDL_CONTROLLER_BUTTON_Y) clickByName("botonMagia", sink);
            return;
        }
        case SDL_WINDOWEVENT:
            // Keys and fingers held when the window loses focus are let go.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The releases may go to another window and never arrive here; emptying the sets
                // lets the next update() send them to the sink.
                keys_.clear();
                touch_.clear();
            }
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) pointer_.reset();
            return;
        default:
            return;
    }
}

void SdlInput::update(InputSink& sink) {
    // Comes before uiState() is read, so the text drawn includes a change the game made to the
    // field.
    followFields();
    selected_ = menu_.selected(engine_);
    // Opposite keys cancel out: left and right together give 1 - 1 = 0.
    const float kbX = (keyHeld({SDL_SCANCODE_RIGHT, SDL_SCANCODE_D}) ? 1.0f : 0.0f) -
                      (keyHeld({SDL_SCANCODE_LEFT, SDL_SCANCODE_A}) ? 1.0f : 0.0f);
    const float kbY = (keyHeld({SDL_SCANCODE_UP, SDL_SCANCODE_W}) ? 1.0f : 0.0f) -
                      (keyHeld({SDL_SCANCODE_DOWN, SDL_SCANCODE_S}) ? 1.0f : 0.0f);
    Vec2 pad{0, 0};
    for (const auto& [id, p] : pads_) {
        Vec2 s = p.stick;
        // A held direction of the pad's cross overrides the stick on that axis with a full 1 or
        // -1.
        if (p.buttons.count(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) s.x = 1;
        if (p.buttons.count(SDL_CONTROLLER_BUTTON_DPAD_LEFT)) s.x = -1;
        if (p.buttons.count(SDL_CONTROLLER_BUTTON_DPAD_UP)) s.y = 1;
        if (p.buttons.count(SDL_CONTROLLER_BUTTON_DPAD_DOWN)) s.y = -1;
        // The larger push wins over all pads, whatever its sign: 0.6 against -0.8 gives -0.8. On a
        // tie the earlier reading stays.
        pad = {stronger(pad.x, s.x), stronger(pad.y, s.y)};
    }
    const Vec2 t = touch_.stick();
    const std::map<std::string, float> axes{{"Horizontal", stronger(stronger(kbX, pad.x), t.x)},
                                            {"Vertical", stronger(stronger(kbY, pad.y), t.y)}};
    // A name not yet in axes_ starts at 0, so an axis at rest is not reported on the first call.
    for (const auto& [name, v] : axes)
        if (axes_[name] != v) {
            axes_[name] = v;
            sink.axis(name, v);
        }
    // The keyboard (and a pad) is also the standard axis, which the touch controls are not.
    const float std = stronger(kbY, pad.y);
    if (stdAxes_["Vertical"] != std) {
        stdAxes_["Vertical"] = std;
        sink.standardAxis("Vertical", std);
    }
    // Each button is the "or" of its sources, so with Space and the pad's A both down, letting go
    // of one does not release Fire1.
    const std::map<std::string, bool> held{
        {"Fire1",
         keyHeld({SDL_SCANCODE_SPACE, SDL_SCANCODE_J, SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL}) ||
             padHeld({SDL_CONTROLLER_BUTTON_A}) || touch_.held("Fire1")},
        {"Jump",
         keyHeld({SDL_SCANCODE_K, SDL_SCANCODE_X, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT}) ||
             padHeld({SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X}) || touch_.held("Jump")}};
    // Only edges are sent: one press when the first source goes down, one release when the last is
    // up.
    for (const auto& [name, on] : held)
        if (buttons_[name] != on) {
            buttons_[name] = on;
            if (on)
                sink.press(name);
            else
                sink.release(name);
        }
}

UiState SdlInput::uiState(bool caretOn) const {
    UiState s;
    s.pressed = touch_.pressedObject();
    // The button under the mouse pointer; a touch screen's fingers hover over nothing.
    if (pointer_)
        if (const SceneObject* o = TouchControls::widgetAt(engine_, *pointer_))
            if (const auto* b = o->get<Button>(); b && b->isLive() && b->interactable)
                s.hovered = o->id();
    // While a field is edited the menu's selection is withheld, so the two are not reported
    // together.
    s.selected = editing_ ? 0 : selected_;
    s.focused = editing_;
    s.caretOn = caretOn;
    // The text still being typed comes from here, as the field itself does not hold it until
    // endEdit() delivers it.
    s.editing = text_;
    return s;
}

}  // namespace mx
