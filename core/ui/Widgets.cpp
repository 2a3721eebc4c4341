// UI element behaviour and registration.
#include "core/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/media/AudioSource.h"
#include "core/ui/Characters.h"

namespace mx {

// Holds the state changes of the UI elements and describes their fields for scene data. Input
// comes in through Button::click, Slider::setValue and InputField::type, which store the new state
// before they run the bindings, so a bound operation that reads the widget sees the new value.
// Loading and waking take quiet paths that run no binding: setValueQuiet for a slider, the prefill
// for a text field.
void Image::setFillAmount(float f) {
    // A fill that is not a number (0 / 0 of a bar with no full value) shows an empty bar.
    fill_ = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f);
}

// fillAmount is set through its setter, so a value of 1.5 in the data is stored as 1.
void Image::describe(Describe<Image>& d) {
    d.property("fillAmount", &Image::fillAmount, &Image::setFillAmount)
        .property("color", &Image::color, &Image::setColor)
        .property("sprite", &Image::sprite, &Image::setSprite)
        .field("rect", &Image::rect);
}

// True means that the click was accepted, even when onClick holds no binding.
bool Button::click() {
    if (!isLive() || !interactable) return false;
    invokeBindings(onClick);
    return true;
}

namespace {

std::string checkLooks(const Button& b) {
    const auto scale = [](float v) { return std::isfinite(v) && v >= 0 && v <= 10; };
    if (!scale(b.hoverScale) || !scale(b.pressedScale))
        return "hoverScale and pressedScale must be from 0 to 10";
    // Asked as a negated range because a NaN fails both comparisons and is so refused.
    if (!(b.hoverLighten >= 0 && b.hoverLighten <= 1)) return "hoverLighten must be from 0 to 1";
    return {};
}

}  // namespace

void Button::describe(Describe<Button>& d) {
    d.field("interactable", &Button::interactable)
        .field("back", &Button::back)
        .field("onClick", &Button::onClick)
        .field("anyInput", &Button::anyInput)
        .field("hoverLighten", &Button::hoverLighten)
        .field("hoverScale", &Button::hoverScale)
        .field("pressedTint", &Button::pressedTint)
        .field("pressedScale", &Button::pressedScale)
        .field("disabledTint", &Button::disabledTint)
        .check(&checkLooks);
}

void Slider::setValue(float v) {
    // Clamped before the comparison, so that pushing past the end is no change: at a maximum of 1
    // with the value already 1, a 1.4 runs no binding. The clamp needs minValue <= maxValue.
    v = std::clamp(v, minValue, maxValue);
    if (v == value_) return;
    value_ = v;
    // A slider that is not live still keeps the new value, but its bindings are not told, now or
    // when it comes on.
    if (!isLive()) return;
    const Arg arg = value_;
    invokeBindings(onValueChanged, &arg);
}

void Slider::setValueQuiet(float v) { value_ = std::clamp(v, minValue, maxValue); }

void Slider::onActiveChanged(bool on) {
    float level = 0;
    // When the mixer has no such parameter, the slider keeps the value it had.
    if (on && !mixerParameter.empty() && engine().mixer().getFloat(mixerParameter, level))
        setValueQuiet(level);
}

void Slider::describe(Describe<Slider>& d) {
    // The setter of value clamps against these two, so both must be in place when it runs: with
    // the default range of 0 to 1, a 5 would be stored as 1.
    d.field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .property("value", &Slider::value, &Slider::setValueQuiet)
        .field("onValueChanged", &Slider::onValueChanged)
        .field("mixerParameter", &Slider::mixerParameter);
}

void Text::describe(Describe<Text>& d) {
    d.field("text", &Text::text)
        .field("color", &Text::color)
        .field("fontSize", &Text::fontSize)
        .field("outlineColor", &Text::outlineColor)
        .field("rect", &Text::rect);
}

void InputField::type(const std::string& typed) {
    if (!isLive()) return;
    text = typed;
    // The limit counts code points, not bytes, and the cut never splits a character (a letter
    // from its accent, a family emoji into people): text that labels, stored settings and
    // dumps take whole.
    if (characterLimit > 0)
        text.resize(characterCut(text, static_cast<std::size_t>(characterLimit)));
    // The bindings get the text after the cut, and they run even when it equals the text before.
    const Arg arg = text;
    invokeBindings(onEndEdit, &arg);
}

void InputField::onActiveChanged(bool on) {
    if (!on || woken_) return;
    // Set before the prefill is tried, so it is tried once: a field the player has emptied is not
    // filled again when its panel reopens.
    woken_ = true;
    if (!prefillSetting.empty() && text.empty())
        text = engine().settings().getString(prefillSetting);
}

void InputField::describe(Describe<InputField>& d) {
    d.field("text", &InputField::text)
        .field("characterLimit", &InputField::characterLimit)
        .field("onEndEdit", &InputField::onEndEdit)
        .field("rect", &InputField::rect)
        .field("prefillSetting", &InputField::prefillSetting);
}

void RawImage::describe(Describe<RawImage>& d) {
    d.field("texture", &RawImage::texture)
        .field("textureWindow", &RawImage::textureWindow)
        .field("color", &RawImage::color)
        .field("rect", &RawImage::rect);
}

void SpriteRenderer::describe(Describe<SpriteRenderer>& d) {
    d.field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("sortingOrder", &SpriteRenderer::sortingOrder);
}

}  // namespace mx
