// Fingers on the on-screen controls and the scene's UI.
#include "platform/sdl/TouchControls.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/object/Transform.h"
#include "core/ui/UiFocus.h"
#include "core/ui/Widgets.h"
#include "platform/sdl/InputSink.h"

namespace mx {

namespace {

// The box holds its centre in x and y and its full width and height in z and w; points on the edge
// count as inside.
bool inside(const glm::vec4& r, Vec2 p) {
    return std::abs(p.x - r.x) <= r.z / 2 && std::abs(p.y - r.y) <= r.w / 2;
}

// Walks the tree parent first and lets each later hit replace the earlier one, so a child beats
// its parent and a later sibling beats an earlier one. An inactive object hides its whole subtree,
// but a child is tested even where the point lies outside its parent's box.
void topmost(SceneObject& o, Vec2 p, SceneObject*& hit) {
    if (!o.activeInTree()) return;
    glm::vec4 box;
    if (widgetBox(o, box) && inside(box, p)) hit = &o;
    for (Transform* c : o.transform().children()) topmost(c->object(), p, hit);
}

}  // namespace

SceneObject* TouchControls::widgetAt(Engine& engine, Vec2 canvas) {
    SceneObject* hit = nullptr;
    // Only the screen's canvases (roots on the UI layer) are touched; those in the world are
    // for looking at.
    for (SceneObject* root : engine.roots())
        if (root->layer() == kUiLayer) topmost(*root, canvas, hit);
    return hit;
}

void TouchControls::slideTo(SceneObject& o, Vec2 canvas, InputSink& sink) {
    auto* s = o.get<Slider>();
    const auto* img = o.get<Image>();
    // A box of no width has no track to measure along, and the division below needs a width above
    // 0.
    if (!s || !img || !s->isLive() || img->rect.z <= 0) return;
    // The finger's share of the track from its left edge: a box centred at 100 and 200 wide starts
    // at 0, so x = 150 gives 0.75, or 7.5 on a slider from 0 to 10. Past either end the share
    // stays at 0 or 1.
    const float f =
        std::clamp((canvas.x - (img->rect.x - img->rect.z / 2)) / img->rect.z, 0.0f, 1.0f);
    const float v = s->minValue + f * (s->maxValue - s->minValue);
    if (v != s->value()) sink.slide(*s, v);
}

void TouchControls::down(std::int64_t finger, Vec2 p, Engine& engine, InputSink& sink) {
    Touch t;
    SceneObject* w = widgetAt(engine, p);
    // A mouse (finger -1) clicking the scene's buttons is no sign of a touch screen.
    if (finger >= 0 || !w) shown_ = true;
    if (w) {
        t = {Role::Widget, w->id()};
        if (w->get<Slider>()) slideTo(*w, p, sink);
        focused_ = w->get<InputField>() ? w->id() : 0;
    } else if (!stickHeld_ && glm::length(p - layout.stick) <= 2 * layout.stickRadius) {
        // One finger at a time has the stick; while it is held, a second finger nearby is tested
        // against the buttons instead.
        t.role = Role::Stick;
        stickHeld_ = true;
        stickFinger_ = finger;
        focused_ = 0;
    } else if (glm::length(p - layout.fire) <= layout.buttonRadius) {
        t.role = Role::Fire;
    } else if (glm::length(p - layout.jump) <= layout.buttonRadius) {
        t.role = Role::Jump;
    } else {
        focused_ = 0;
    }
    // Stored before the call to move, which ignores fingers it does not find here; that call tilts
    // the stick from the first touch on.
    touches_[finger] = t;
    move(finger, p, engine, sink);
}

void TouchControls::move(std::int64_t finger, Vec2 p, Engine& engine, InputSink& sink) {
    auto it = touches_.find(finger);
    if (it == touches_.end()) return;
    if (it->second.role == Role::Stick) {
        // With a radius of 150, a finger 75 to the right gives 0.5; one 300 away gives length 2
        // and is cut to 1 with its direction kept.
        Vec2 d = (p - layout.stick) / layout.stickRadius;
        if (glm::length(d) > 1) d = glm::normalize(d);
        stick_ = d;
    } else if (it->second.role == Role::Widget) {
        // Looked up by id each time, as the object may have gone since the press. The finger may
        // leave the slider's box and still drag it.
        if (SceneObject* o = engine.objectById(it->second.object); o && o->get<Slider>())
            slideTo(*o, p, sink);
    }
}

void TouchControls::up(std::int64_t finger, Vec2 p, Engine& engine, InputSink& sink) {
    auto it = touches_.find(finger);
    if (it == touches_.end()) return;
    // Copied because the erase ends the entry's life.
    const Touch t = it->second;
    touches_.erase(it);
    if (t.role == Role::Stick) {
        stickHeld_ = false;
        stick_ = {0, 0};
    } else if (t.role == Role::Widget) {
        // The widget pressed must also be the topmost one at the lift, so sliding off a button
        // cancels its click and sliding onto another clicks nothing.
        SceneObject* o = engine.objectById(t.object);
        // A button clicks when the finger lifts over it, as on a phone.
        if (o && widgetAt(engine, p) == o)
            if (auto* b = o->get<Button>(); b && b->isLive() && b->interactable) sink.click(*b);
    }
}

// Leaves the chosen text field and the overlay's visibility as they were; a later lift of a
// forgotten finger finds no entry and does nothing.
void TouchControls::clear() {
    touches_.clear();
    stickHeld_ = false;
    stick_ = {0, 0};
}

bool TouchControls::held(const std::string& button) const {
    const Role want = button == "Fire1" ? Role::Fire : button == "Jump" ? Role::Jump : Role::None;
    // Touches on empty canvas are stored with role None, so an unknown name must stop here or it
    // would match them.
    if (want == Role::None) return false;
    for (const auto& [id, t] : touches_)
        if (t.role == want) return true;
    return false;
}

std::uint64_t TouchControls::pressedObject() const {
    for (const auto& [id, t] : touches_)
        if (t.role == Role::Widget) return t.object;
    return 0;
}

void TouchControls::appendOverlay(Engine& engine, std::vector<DrawItem>& items) const {
    if (!shown_) return;
    auto add = [&](const char* sprite, Vec2 centre, float size, Color flat, bool down) {
        DrawItem d;
        d.ui = true;
        d.centre = centre;
        d.size = {size, size};
        d.sprite = engine.assets().sprite(sprite);
        // White keeps a picture's own colours, slightly see-through; the flat colour serves only
        // when there is no sprite.
        d.color = d.sprite ? Color{1, 1, 1, 0.8f} : flat;
        if (down) d.color = d.color * kPressedTint;
        items.push_back(std::move(d));
    };
    // The base goes in before the knob, which is drawn over it and moves up to one radius from its
    // centre.
    add("mandoBase", layout.stick, 2 * layout.stickRadius + 60, {1, 1, 1, 0.25f}, false);
    add("mandoPalanca", layout.stick + stick_ * layout.stickRadius, layout.stickRadius,
        {1, 1, 1, 0.6f}, stickHeld_);
    add("botonDisparo", layout.fire, 2 * layout.buttonRadius, {1, 0.3f, 0.3f, 0.6f}, held("Fire1"));
    add("botonSalto", layout.jump, 2 * layout.buttonRadius, {0.3f, 0.6f, 1, 0.6f}, held("Jump"));
}

}  // namespace mx
