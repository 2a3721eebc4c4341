// Focus moves, presses and the way back.
#include "platform/sdl/MenuKeys.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/ui/Widgets.h"
#include "platform/sdl/InputSink.h"
#include "platform/sdl/TouchControls.h"

namespace mx {

// A player in play settles the answer before the focus is asked for; with the time scale at
// exactly 0 the player no longer counts.
bool MenuKeys::active(Engine& engine) {
    const SceneObject* player = engine.findTagged("Player");
    if (player && engine.timeScale() != 0.0f) return false;
    return focus_.current(engine) != nullptr;
}

std::uint64_t MenuKeys::selected(Engine& engine) {
    if (!active(engine)) return 0;
    const SceneObject* o = focus_.current(engine);
    return o ? o->id() : 0;
}

// Doesn't check active() itself, so a caller that wants the keys left to play must ask first.
bool MenuKeys::act(Action action, Engine& engine, InputSink& sink, TouchControls& touch) {
    // Handled before the focus lookup, so going back works with nothing focused; the first usable
    // match in target order wins.
    if (action == Action::Back) {
        for (const UiFocus::Target& t : UiFocus::targets(engine))
            if (auto* b = t.object->get<Button>(); b && b->back && b->isLive() && b->interactable) {
                sink.click(*b);
                return true;
            }
        return false;
    }
    SceneObject* here = focus_.current(engine);
    if (!here) return false;
    auto* slider = here->get<Slider>();
    // A slider that isn't live counts as none: left and right then move the focus, and a press
    // isn't taken.
    if (slider && !slider->isLive()) slider = nullptr;
    switch (action) {
        case Action::Up:
            return focus_.move(engine, {0, 1});
        case Action::Down:
            return focus_.move(engine, {0, -1});
        case Action::Left:
        case Action::Right: {
            const float sign = action == Action::Right ? 1.0f : -1.0f;
            if (!slider) return focus_.move(engine, {sign, 0});
            // With a range of 0 to 5, a step right from 4.8 gives 5.3, clamped to 5. At the end of
            // the range the key is still taken, so the focus stays put.
            const float v = slider->value() + sign * (slider->maxValue - slider->minValue) / 10;
            sink.slide(*slider, std::clamp(v, slider->minValue, slider->maxValue));
            return true;
        }
        case Action::Press:
            if (auto* b = here->get<Button>(); b && b->isLive() && b->interactable) {
                sink.click(*b);
                return true;
            }
            if (auto* f = here->get<InputField>(); f && f->isLive()) {
                touch.setFocusedField(here->id());
                return true;
            }
            return slider != nullptr;  // a slider takes the press and does nothing with it
        case Action::Back:
            break;
    }
    return false;
}

}  // namespace mx
