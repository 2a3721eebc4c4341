// UI elements: image, button, slider, text label, text input, raw image, and the 2D sprite
// renderer. Their state is plain and observable, so tests and dumps read what the player sees.
#pragma once

#include <string>
#include <vector>

#include "core/Math.h"
#include "core/media/Assets.h"
#include "core/object/Component.h"
#include "core/ui/UiBinding.h"

namespace mx {

/// A picture with colour and a fill amount (health bars).
class Image final : public Component {
public:
    [[nodiscard]] float fillAmount() const { return fill_; }
    /// Kept within [0, 1]; a NaN reads as 0 (empty).
    void setFillAmount(float f);
    [[nodiscard]] Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    [[nodiscard]] SpriteRef sprite() const { return sprite_; }
    void setSprite(SpriteRef s) { sprite_ = std::move(s); }
    /// Screen rectangle in canvas units: x, y of the centre, width, height.
    glm::vec4 rect{0, 0, 100, 100};
    static void describe(Describe<Image>& d);

private:
    float fill_ = 1;
    Color color_;
    SpriteRef sprite_;
};

/// A button's picture held down (also the on-screen stick and buttons) and not interactable.
inline constexpr Color kPressedTint{0.7f, 0.7f, 0.7f, 1};
inline constexpr Color kDisabledTint{0.6f, 0.6f, 0.6f, 0.5f};

/// A clickable button; a click runs its bindings when it is interactable and active.
class Button final : public Component {
public:
    bool interactable = true;
    /// How its picture looks in each state (the draw list applies them). Under the mouse
    /// pointer: its colour `hoverLighten` of the way to white and `hoverScale` times as big;
    /// held down by a finger or the mouse: tinted by `pressedTint` and `pressedScale` times as
    /// big; not interactable: tinted by `disabledTint`. The keys' focus shows as a frame around
    /// it. A scale grows or shrinks the button's children (its label) with it.
    float hoverLighten = 0.22f;
    float hoverScale = 1.04f;
    Color pressedTint = kPressedTint;
    float pressedScale = 0.95f;
    Color disabledTint = kDisabledTint;
    /// The screen's way back: Escape or a controller's B presses it while the keys work the
    /// screen's widgets (the desktop front end).
    bool back = false;
    std::vector<UiBinding> onClick;
    /// Pressed by any key, click, touch or a controller's Start anywhere on the screen (the
    /// desktop front end), as a title screen's "go on" button is.
    bool anyInput = false;
    /// Simulates a click (input scripts, the desktop front end). Returns false when the
    /// button is inactive, disabled or not interactable.
    bool click();
    static void describe(Describe<Button>& d);
};

/// A slider between minValue and maxValue; a change passes the new value to its bindings.
class Slider final : public Component {
public:
    float minValue = 0, maxValue = 1;
    std::vector<ValueBinding> onValueChanged;
    /// The audio mixer parameter the slider stands for ("volMusica"): each time the slider
    /// comes on (its scene loads, its panel opens) it shows the parameter's current level,
    /// without running its bindings. Empty: the slider keeps its own value.
    std::string mixerParameter;
    [[nodiscard]] float value() const { return value_; }
    /// Sets the value (clamped); bindings run when it changed and the slider is live.
    void setValue(float v);
    /// Sets the value without running bindings (scene load).
    void setValueQuiet(float v);
    static void describe(Describe<Slider>& d);

protected:
    void onActiveChanged(bool on) override;

private:
    float value_ = 0;
};

/// A text label.
class Text final : public Component {
public:
    std::string text;
    Color color;
    int fontSize = 24;
    /// A line drawn round each letter in this colour, so that the text reads on any
    /// background (the HUD); transparent: none.
    Color outlineColor{0, 0, 0, 0};
    /// Box the text is centred in, canvas units as for Image::rect. A text too long for it is
    /// broken into lines at its blanks, or drawn smaller, by the front end.
    glm::vec4 rect{0, 0, 400, 60};
    static void describe(Describe<Text>& d);
};

/// A single-line text input; typing replaces its text and runs onEndEdit bindings with it.
class InputField final : public Component {
public:
    std::string text;
    /// Code points (not bytes) kept of a typed text, cut between characters (characterCut);
    /// 0: no limit.
    int characterLimit = 0;
    std::vector<TextBinding> onEndEdit;
    /// Box of the field, canvas units as for Image::rect.
    glm::vec4 rect{0, 0, 400, 60};
    /// The stored string setting a field still empty shows when it first wakes, as it stands
    /// (uncut); "" for none. A text the scene put there first is kept.
    std::string prefillSetting;
    /// Typed text ends editing (input scripts, desktop front end).
    void type(const std::string& typed);
    static void describe(Describe<InputField>& d);

protected:
    void onActiveChanged(bool on) override;

private:
    bool woken_ = false;
};

/// A texture drawn through a movable window (textureWindow: x, y, width, height in texture units).
class RawImage final : public Component {
public:
    SpriteRef texture;
    glm::vec4 textureWindow{0, 0, 1, 1};
    Color color;
    /// Where it is drawn, canvas units as for Image::rect.
    glm::vec4 rect{0, 0, 1920, 1080};
    static void describe(Describe<RawImage>& d);
};

/// A sprite drawn in the world at its object's transform.
class SpriteRenderer final : public Component {
public:
    SpriteRef sprite;
    Color color;
    bool flipX = false;
    int sortingOrder = 0;
    static void describe(Describe<SpriteRenderer>& d);
};

}  // namespace mx
