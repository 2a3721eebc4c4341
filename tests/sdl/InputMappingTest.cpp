// The desktop input mapping: keys, fingers on the on-screen joystick and buttons, and a game
// controller's events become the virtual axes and buttons, the standard axis and key presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/scene/InputScript.h"
#include "core/ui/Widgets.h"
#include "platform/sdl/InputSink.h"
#include "platform/sdl/SdlInput.h"
#include "tests/support/Harness.h"

namespace mx::test {
namespace {

// Every call the mapping makes, as script words.
struct Calls final : InputSink {
    // Calls land here in the order they are made, and the tests compare whole lists, so a change
    // in order or an extra call fails a test just as a wrong value does.
    std::vector<std::string> got;
    void axis(const std::string& n, float v) override {
        got.push_back("axis " + n + " " + exactFloat(v));
    }
    void standardAxis(const std::string& n, float v) override {
        got.push_back("stdaxis " + n + " " + exactFloat(v));
    }
    void press(const std::string& b) override { got.push_back("press " + b); }
    void release(const std::string& b) override { got.push_back("release " + b); }
    void key(const std::string& k) override { got.push_back("key " + k); }
    void click(Button& b) override { got.push_back("click " + b.object().name()); }
    void slide(Slider& s, float v) override {
        got.push_back("slider " + s.object().name() + " " + exactFloat(v));
    }
    void type(InputField& f, const std::string& t) override {
        got.push_back("type " + f.object().name() + " " + t);
    }
    // Hands over the log and leaves it empty, so an expectation sees just the calls made since the
    // previous take() or frame().
    std::vector<std::string> take() { return std::exchange(got, {}); }
};

// The key is named by its scancode, its physical place on the keyboard; the keycode and the repeat
// count stay zero, so the event reads as a first press.
SDL_Event keyEvent(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    return e;
}

// SDL gives a finger's place as 0 to 1 from the top left, while the canvas has its origin in the
// centre and y up, hence the half added and the flipped y. Canvas (830, -400) becomes about
// (0.932, 0.870).
SDL_Event finger(Uint32 type, SDL_FingerID id, Vec2 canvas) {
    // The window is the canvas itself (1920 x 1080 pixels): shares of it.
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = canvas.x / 1920 + 0.5f;
    e.tfinger.y = 0.5f - canvas.y / 1080;
    return e;
}

class Mapping : public ::testing::Test {
protected:
    // With a window the size of the canvas there are no bars and one pixel is one canvas unit, so
    // mouse pixel (960, 540) is canvas (0, 0).
    Mapping() { input.setViewport(Viewport::letterbox(1920, 1080), 1920, 1080); }
    // Handles an event without running an update. Clicks, pause keys and typed text are expected
    // right after this, whereas axes and held buttons are read through frame().
    void send(const SDL_Event& e) { input.handle(e, calls); }
    // Returns what update() wrote together with whatever handle() wrote since the log was last
    // emptied.
    std::vector<std::string> frame() {
        input.update(calls);
        return calls.take();
    }
    // Must stay declared before `input`, which is built from this world's engine; members are
    // constructed in order of declaration.
    World world;
    SdlInput input{world.engine};
    Calls calls;
};

TEST_F(Mapping, KeysDriveAxesButtonsAndPause) {
    struct Case {
        std::vector<SDL_Scancode> held;
        std::vector<std::string> expected;
    };
    // The order within a row matters: horizontal, then vertical, then the standard axis. Vertical
    // keys write both a virtual and a standard axis, while horizontal ones write just the virtual
    // one.
    const std::vector<Case> cases{
        {{SDL_SCANCODE_RIGHT}, {"axis Horizontal 1"}},
        {{SDL_SCANCODE_A}, {"axis Horizontal -1"}},
        {{SDL_SCANCODE_W}, {"axis Vertical 1", "stdaxis Vertical 1"}},
        {{SDL_SCANCODE_DOWN, SDL_SCANCODE_D},
         {"axis Horizontal 1", "axis Vertical -1", "stdaxis Vertical -1"}},
        {{SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT}, {}},  // both ways: no way
        {{SDL_SCANCODE_SPACE}, {"press Fire1"}},
        {{SDL_SCANCODE_K}, {"press Jump"}},
    };
    for (const auto& c : cases) {
        for (auto k : c.held) send(keyEvent(k, true));
        EXPECT_EQ(frame(), c.expected) << c.expected.size();
        // The keys are let go before the next row, or they would add to its axes: a right arrow
        // still down would cancel the A that follows.
        for (auto k : c.held) send(keyEvent(k, false));
        // This frame writes the return to rest, such as "axis Horizontal 0", and its calls are
        // dropped; the frame after it must then be silent.
        frame();  // back to rest
        EXPECT_TRUE(frame().empty()) << "nothing changes, nothing is written";
    }
    // No frame runs here: pause keys are passed on while the event is handled. Nothing in this
    // world is marked as a way back, so Escape writes p and then its own key.
    send(keyEvent(SDL_SCANCODE_P, true));
    send(keyEvent(SDL_SCANCODE_ESCAPE, true));
    EXPECT_EQ(calls.take(), (std::vector<std::string>{"key p", "key p", "key escape"}))
        << "Escape pauses too";
}

TEST_F(Mapping, FingersWorkTheStickAndButtonsTogether) {
    // The places come from the layout itself, so moving or resizing the on-screen controls does
    // not break this test.
    const auto& l = input.touch().layout;
    // A finger one full radius to the right of the centre gives exactly 1.
    send(finger(SDL_FINGERDOWN, 1, l.stick + Vec2(l.stickRadius, 0)));
    send(finger(SDL_FINGERDOWN, 2, l.fire));
    EXPECT_EQ(frame(), (std::vector<std::string>{"axis Horizontal 1", "press Fire1"}));
    // The stick follows the finger within its reach; the knob stops at the rim.
    send(finger(SDL_FINGERMOTION, 1, l.stick + Vec2(0, -3 * l.stickRadius)));
    EXPECT_EQ(frame(), (std::vector<std::string>{"axis Horizontal 0", "axis Vertical -1"}));
    // Jump goes down before fire is lifted, yet the release of Fire1 is written first: a frame
    // writes the buttons in its own order, not in that of the events.
    send(finger(SDL_FINGERDOWN, 3, l.jump));
    send(finger(SDL_FINGERUP, 2, l.fire));
    EXPECT_EQ(frame(), (std::vector<std::string>{"release Fire1", "press Jump"}));
    send(finger(SDL_FINGERUP, 1, l.stick));
    EXPECT_EQ(frame(), (std::vector<std::string>{"axis Vertical 0"}));
    // A finger away from every control does nothing.
    send(finger(SDL_FINGERDOWN, 4, {0, 0}));
    EXPECT_TRUE(frame().empty());
}

TEST_F(Mapping, TheOnScreenControlsShowOnATouchAndGoWithKeysOrAController) {
    // Counts what the controls would add to the picture, so the test checks the drawing as well as
    // the shown() flag.
    auto overlay = [&] {
        std::vector<DrawItem> items;
        input.touch().appendOverlay(world.engine, items);
        return items.size();
    };
    EXPECT_FALSE(input.touch().shown());
    EXPECT_EQ(overlay(), 0u) << "nothing covers the corners before a touch";
    // The middle of the canvas lies on no control: a touch anywhere brings the controls up, and
    // they stay after the finger lifts.
    send(finger(SDL_FINGERDOWN, 1, {0, 0}));
    send(finger(SDL_FINGERUP, 1, {0, 0}));
    EXPECT_TRUE(input.touch().shown());
    EXPECT_GT(overlay(), 0u);
    send(keyEvent(SDL_SCANCODE_RIGHT, true));
    EXPECT_FALSE(input.touch().shown()) << "a key hides them";
    // `which` stays 0, so this counts as a real mouse and not as the copy SDL makes of a touch.
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.x = 960;
    mouse.button.y = 540;
    send(mouse);
    EXPECT_TRUE(input.touch().shown()) << "a mouse press on the game shows them";
    SDL_Event pad{};
    pad.type = SDL_CONTROLLERBUTTONDOWN;
    pad.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    send(pad);
    EXPECT_FALSE(input.touch().shown()) << "a controller hides them";
    EXPECT_EQ(overlay(), 0u);
}

TEST_F(Mapping, FingersAndMouseClickTheScenesButtons) {
    SceneObject& magic = world.object("botonMagia");
    magic.setLayer(kUiLayer);
    // A rect is centre and size, so the button covers x 765 to 895 and y -475 to -345. Both (830,
    // -400) and (835, -405) are on it; (0, 0) is not.
    magic.add<Image>().rect = {830, -410, 130, 130};
    Button& button = magic.add<Button>();
    world.frames(1);
    send(finger(SDL_FINGERDOWN, 7, {830, -400}));
    EXPECT_EQ(input.uiState(true).pressed, magic.id()) << "pressed look while held";
    // The click comes on lifting, and the finger may have moved in between as long as it is still
    // on the button.
    send(finger(SDL_FINGERUP, 7, {835, -405}));
    EXPECT_EQ(calls.take(), std::vector<std::string>{"click botonMagia"});
    // Lifted elsewhere: no click. Not interactable: no click.
    send(finger(SDL_FINGERDOWN, 7, {830, -400}));
    send(finger(SDL_FINGERUP, 7, {0, 0}));
    button.interactable = false;
    send(finger(SDL_FINGERDOWN, 8, {830, -400}));
    send(finger(SDL_FINGERUP, 8, {830, -400}));
    // M is this button's key, and it too must do nothing while the button is not interactable.
    send(keyEvent(SDL_SCANCODE_M, true));
    EXPECT_TRUE(calls.take().empty());
    button.interactable = true;
    // M is let go first so that the next event is a fresh press and not a key already down.
    send(keyEvent(SDL_SCANCODE_M, false));
    send(keyEvent(SDL_SCANCODE_M, true));
    EXPECT_EQ(calls.take(), std::vector<std::string>{"click botonMagia"});
}

TEST_F(Mapping, TheMousePointerHoversOverButtonsButFingersDoNot) {
    SceneObject& play = world.object("BotonJugar");
    play.setLayer(kUiLayer);
    play.add<Image>().rect = {0, 0, 400, 100};
    Button& button = play.add<Button>();
    world.frames(1);
    // Moves the pointer in window pixels, where y grows downwards, and returns the id of what it
    // is over, 0 for nothing. Pixel (1110, 500) is canvas (150, 40), inside the button's 200 by 50
    // half size; 250 to the right is outside.
    const auto pointer = [&](Uint32 which, int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        send(e);
        return input.uiState(true).hovered;
    };
    EXPECT_EQ(input.uiState(true).hovered, 0u) << "no pointer yet";
    EXPECT_EQ(pointer(0, 960 + 150, 540 - 40), play.id()) << "over the button";
    EXPECT_EQ(pointer(0, 960 + 250, 540), 0u) << "beside it";
    EXPECT_EQ(pointer(0, 960, 540), play.id());
    button.interactable = false;
    // No event was sent since the flag changed: the hover is worked out when asked for, from the
    // last pointer position and the button's present state.
    EXPECT_EQ(input.uiState(true).hovered, 0u) << "a disabled button does not light up";
    button.interactable = true;
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    send(leave);
    EXPECT_EQ(input.uiState(true).hovered, 0u) << "the pointer left the window";
    // SDL marks mouse events made from touches with this id. The place is the button's centre,
    // where a real mouse did hover a few lines above.
    EXPECT_EQ(pointer(SDL_TOUCH_MOUSEID, 960, 540), 0u) << "a finger's copy as a mouse";
    send(finger(SDL_FINGERMOTION, 3, {0, 0}));
    EXPECT_EQ(input.uiState(true).hovered, 0u);
}

TEST_F(Mapping, ControllerEventsAndHotPlug) {
    // The pad's id goes into each event because the mapping must know whose input to drop when
    // that pad is unplugged.
    auto axisEvent = [](SDL_JoystickID pad, SDL_GameControllerAxis a, Sint16 v) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = pad;
        e.caxis.axis = static_cast<Uint8>(a);
        e.caxis.value = v;
        return e;
    };
    auto buttonEvent = [](SDL_JoystickID pad, SDL_GameControllerButton b, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = pad;
        e.cbutton.button = static_cast<Uint8>(b);
        return e;
    };
    // Full deflection, 32767, becomes 1. SDL's stick y grows downwards, so -32767 comes out as
    // Vertical +1.
    send(axisEvent(3, SDL_CONTROLLER_AXIS_LEFTX, 32767));
    send(axisEvent(3, SDL_CONTROLLER_AXIS_LEFTY, -32767));  // pushed up
    send(buttonEvent(3, SDL_CONTROLLER_BUTTON_A, true));
    EXPECT_EQ(frame(), (std::vector<std::string>{"axis Horizontal 1", "axis Vertical 1",
                                                 "stdaxis Vertical 1", "press Fire1"}));
    // Inside the dead zone the stick is at rest.
    send(axisEvent(3, SDL_CONTROLLER_AXIS_LEFTX, 3000));
    EXPECT_EQ(frame(), std::vector<std::string>{"axis Horizontal 0"});
    send(buttonEvent(3, SDL_CONTROLLER_BUTTON_START, true));
    EXPECT_EQ(calls.take(), (std::vector<std::string>{"key p", "key escape"}));
    // Unplugged while held: everything it held lets go.
    SDL_Event gone{};
    gone.type = SDL_CONTROLLERDEVICEREMOVED;
    // In a removal event `which` is the instance id, the same number the pad's axis and button
    // events carried.
    gone.cdevice.which = 3;
    send(gone);
    EXPECT_EQ(frame(),
              (std::vector<std::string>{"axis Vertical 0", "stdaxis Vertical 0", "release Fire1"}));
}

TEST_F(Mapping, AnyKeyClickTouchOrStartPressesTheGoOnButton) {
    SceneObject& skip = world.object("BotonPasar");
    skip.setLayer(kUiLayer);
    skip.add<Image>().rect = {0, -430, 480, 120};
    Button& button = skip.add<Button>();
    world.frames(1);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    // Pixel (100, 100) is canvas (-860, 440), while the button covers x -240 to 240 and y -490 to
    // -370.
    click.button.x = 100;  // far from the button
    click.button.y = 100;
    SDL_Event start{};
    start.type = SDL_CONTROLLERBUTTONDOWN;
    start.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    const SDL_Event presses[] = {keyEvent(SDL_SCANCODE_Q, true), click,
                                 finger(SDL_FINGERDOWN, 2, {-700, 400}), start};
    // The round without the flag shows that none of these presses reaches the button by itself, so
    // the clicks of the second round come from anyInput.
    for (bool any : {false, true}) {
        button.anyInput = any;
        for (const SDL_Event& e : presses) {
            send(e);
            const std::vector<std::string> got = calls.take();
            // Clicks are counted instead of comparing the whole list, because an event may write
            // other calls too: Start also sends its pause keys.
            EXPECT_EQ(std::count(got.begin(), got.end(), "click BotonPasar"), any ? 1 : 0)
                << "event " << e.type << (any ? " with" : " without") << " anyInput";
        }
        // Q and the finger are let go so that they are new presses in the next round, and the
        // frame clears what the round left behind.
        send(keyEvent(SDL_SCANCODE_Q, false));
        send(finger(SDL_FINGERUP, 2, {-700, 400}));
        frame();
    }
    // An inactive title button takes nothing.
    skip.setActive(false);
    // anyInput is still true from the last round, so it is the inactive object alone that stops
    // the click.
    send(keyEvent(SDL_SCANCODE_Q, true));
    EXPECT_TRUE(calls.take().empty());
}

// A screen of widgets the keys and a pad work: two buttons over each other, a slider to the
// right of the lower one, a text field on top and a way back in a corner.
class Focus : public Mapping {
protected:
    // The order of creation matters as well as the places: the focus starts on the first widget in
    // the tree, so Jugar must be made first. The tree is loaded once all the children and their
    // settings are in place.
    Focus() {
        SceneObject& canvas = world.object("Canvas");
        canvas.setLayer(kUiLayer);
        auto widget = [&](const char* name, glm::vec4 rect) -> SceneObject& {
            SceneObject& o = world.engine.createObject(name, &canvas);
            o.add<Image>().rect = rect;
            return o;
        };
        widget("Jugar", {0, 100, 400, 100}).add<Button>();
        widget("Salir", {0, -100, 400, 100}).add<Button>();
        Slider& s = widget("Volumen", {600, -100, 400, 40}).add<Slider>();
        // A range of 80 makes one arrow step 8.
        s.minValue = -80;
        s.maxValue = 0;
        widget("Volver", {-700, -400, 200, 80}).add<Button>().back = true;
        world.engine.createObject("Nombre", &canvas).add<InputField>().rect = {0, 300, 600, 80};
        world.engine.loadTree(canvas);
        world.frames(1);
    }
    // Runs a frame first so that the focus is up to date, and drops that frame's calls; take the
    // calls of a key press before asking for the focus.
    std::string focused() {
        frame();
        const SceneObject* o = world.engine.objectById(input.uiState(true).selected);
        return o ? o->name() : "none";
    }
    // A full tap with no frame in between, returning what the events wrote by themselves.
    std::vector<std::string> key(SDL_Scancode k) {
        send(keyEvent(k, true));
        send(keyEvent(k, false));
        return calls.take();
    }
    SDL_Event pad(SDL_GameControllerButton b) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = static_cast<Uint8>(b);
        return e;
    }
};

TEST_F(Focus, ArrowsMoveTheFocusAndEnterSpaceOrEscapePress) {
    EXPECT_EQ(focused(), "Jugar") << "the first widget in tree order";
    // The rows are one continuous walk: each starts from the focus and the typing state the row
    // before it left, so they cannot be reordered or run alone. For the slider, 0 - 80 / 10 gives
    // -8. Up from Volumen at y -100 reaches Jugar at 100 before Nombre at 300.
    const struct {
        SDL_Scancode key;
        const char* focus;
        std::vector<std::string> calls;
    } steps[] = {
        {SDL_SCANCODE_DOWN, "Salir", {}},
        {SDL_SCANCODE_RETURN, "Salir", {"click Salir"}},
        {SDL_SCANCODE_D, "Volumen", {}},                        // WASD as the arrows
        {SDL_SCANCODE_RIGHT, "Volumen", {"slider Volumen 0"}},  // at its top already
        {SDL_SCANCODE_LEFT, "Volumen", {"slider Volumen -8"}},  // a tenth of the range
        {SDL_SCANCODE_SPACE, "Volumen", {}},
        {SDL_SCANCODE_UP, "Jugar", {}},  // up and across: the nearest that way
        {SDL_SCANCODE_UP, "Nombre", {}},
        {SDL_SCANCODE_UP, "Nombre", {}},   // nothing above: it stays
        {SDL_SCANCODE_SPACE, "none", {}},  // opens it for typing; no frame while typing
        {SDL_SCANCODE_ESCAPE, "Nombre", {"type Nombre "}},  // typing ends, the focus is back
        {SDL_SCANCODE_ESCAPE, "Nombre", {"click Volver"}},
    };
    for (const auto& st : steps) {
        // The calls are checked before focused(), whose frame would empty the log.
        EXPECT_EQ(key(st.key), st.calls) << SDL_GetScancodeName(st.key) << " to " << st.focus;
        EXPECT_EQ(focused(), st.focus) << SDL_GetScancodeName(st.key);
    }
    EXPECT_TRUE(frame().empty()) << "keys the focus took are not held for play";
    // A panel over the screen takes the focus once the focused widget goes.
    SceneObject& panel = world.object("Panel");
    panel.setLayer(kUiLayer);
    panel.add<Image>().rect = {0, 0, 300, 100};
    panel.add<Button>();
    // Jugar and Salir are still active at this point, so the focus must choose the panel over the
    // first widget of the old screen.
    findObjectByPath(world.engine, "Canvas/Nombre")->setActive(false);
    world.frames(1);
    EXPECT_EQ(focused(), "Panel");
}

TEST_F(Focus, APadAndItsStickWorkTheFocusTooAndAPlayerInPlayTakesTheKeys) {
    send(pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    send(pad(SDL_CONTROLLER_BUTTON_A));
    EXPECT_EQ(calls.take(), std::vector<std::string>{"click Salir"});
    // B presses the way back without moving the focus: the stick's step up below still starts from
    // Salir.
    send(pad(SDL_CONTROLLER_BUTTON_B));
    EXPECT_EQ(calls.take(), std::vector<std::string>{"click Volver"});
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    stick.caxis.value = -30000;  // pushed up: one step, however long it is held
    // Sent twice on purpose: a second step would go on from Jugar to Nombre.
    send(stick);
    send(stick);
    EXPECT_EQ(focused(), "Jugar");
    // Back to the centre, so that the stick does not add to the axes once the keys drive the
    // player.
    stick.caxis.value = 0;
    send(stick);
    frame();

    // With a player in play the arrows and Enter are the game's, and no frame shows.
    SceneObject& player = world.object("Jugador");
    player.setTag("Player");
    world.frames(1);
    EXPECT_EQ(focused(), "none");
    // The same key that moved the focus now drives both vertical axes, and it is let go before the
    // pause so that the next press is a new one.
    send(keyEvent(SDL_SCANCODE_DOWN, true));
    EXPECT_EQ(frame(), (std::vector<std::string>{"axis Vertical -1", "stdaxis Vertical -1"}));
    send(keyEvent(SDL_SCANCODE_DOWN, false));
    frame();
    // Paused, the keys work the screen again; Escape without a way back pauses as ever.
    world.engine.setTimeScale(0);
    // The focus was kept while the player had the keys: it goes on from Jugar to Salir.
    EXPECT_EQ(key(SDL_SCANCODE_DOWN), std::vector<std::string>{});
    EXPECT_EQ(focused(), "Salir");
    findObjectByPath(world.engine, "Canvas/Volver")->get<Button>()->back = false;
    EXPECT_EQ(key(SDL_SCANCODE_ESCAPE), (std::vector<std::string>{"key p", "key escape"}));
}

TEST_F(Mapping, TypingIntoAFieldEndsWithItsText) {
    SceneObject& name = world.object("Nombre");
    name.setLayer(kUiLayer);
    InputField& field = name.add<InputField>();
    field.rect = {0, 0, 600, 80};
    // The limit counts characters, not bytes. The six typed are cut to five, "Briñk", and
    // Backspace leaves "Briñ"; a limit of five bytes would have left "Bri".
    field.characterLimit = 5;
    world.frames(1);
    send(finger(SDL_FINGERDOWN, 1, {0, 0}));
    send(finger(SDL_FINGERUP, 1, {0, 0}));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "Bri\xc3\xb1ko");  // "Briñko"
    send(text);
    send(keyEvent(SDL_SCANCODE_P, true));  // typed, not a pause
    send(keyEvent(SDL_SCANCODE_BACKSPACE, true));
    EXPECT_EQ(input.uiState(true).editing, "Bri\xc3\xb1")
        << "five characters, one of two bytes, less one";
    // The list must hold the text alone: a "key p" in it would mean that the P typed above had
    // paused the game.
    send(keyEvent(SDL_SCANCODE_RETURN, true));
    EXPECT_EQ(calls.take(), std::vector<std::string>{"type Nombre Bri\xc3\xb1"});
}

TEST_F(Mapping, TextTheGameWritesIntoTheFieldBeingTypedIsKept) {
    SceneObject& name = world.object("Nombre");
    name.setLayer(kUiLayer);
    InputField& field = name.add<InputField>();
    field.text = "An";
    world.frames(1);
    // Down and up on the field's place opens it for typing.
    const auto tap = [&] {
        send(finger(SDL_FINGERDOWN, 1, {0, 0}));
        send(finger(SDL_FINGERUP, 1, {0, 0}));
    };
    tap();
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "a");
    // The typed letter is added to the text the field already had: "An" and "a" give "Ana".
    send(text);
    send(keyEvent(SDL_SCANCODE_RETURN, true));
    EXPECT_EQ(calls.take(), std::vector<std::string>{"type Nombre Ana"});
    field.text = "Ana B";  // a key of the on-screen keyboard
    tap();
    EXPECT_EQ(input.uiState(true).editing, "Ana B") << "typing goes on from the field's text";
    // Typing is already open here, so the new text must replace the one being edited; the frame
    // that follows picks it up.
    field.text = "Ana Bo";  // written while typing
    frame();
    EXPECT_EQ(input.uiState(true).editing, "Ana Bo");
    // A controller's button ends the typing with the text as it stands.
    SDL_Event pad{};
    pad.type = SDL_CONTROLLERBUTTONDOWN;
    pad.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    // A ends the typing as Return does, and its press writes nothing else, neither a click nor
    // Fire1.
    send(pad);
    EXPECT_EQ(calls.take(), std::vector<std::string>{"type Nombre Ana Bo"});
}

}  // namespace
}  // namespace mx::test
