// Choosing and moving the focus.
#include "core/ui/UiFocus.h"

#include <cmath>
#include <limits>

#include "core/Engine.h"
#include "core/object/Transform.h"
#include "core/render/View.h"
#include "core/ui/Widgets.h"

namespace mx {

// Finds the widgets that can take the focus by walking the UI canvases afresh on each call, and
// keeps the chosen one only as an object id, so no pointer outlives its object. move starts from
// current, which replaces an id that is no longer a target, and then compares box centres. A live
// InputField gives its own rect; a Button or Slider without an Image has no box and cannot be
// focused.
bool widgetBox(const SceneObject& o, glm::vec4& box) {
    if (const auto* f = o.get<InputField>(); f && f->isLive()) {
        box = f->rect;
        return true;
    }
    const auto* b = o.get<Button>();
    const auto* s = o.get<Slider>();
    if (!(b && b->isLive()) && !(s && s->isLive())) return false;
    const auto* img = o.get<Image>();
    if (!img) return false;
    box = img->rect;
    return true;
}

namespace {

// A live Button that is not interactable bars its object even if a live Slider or InputField sits
// beside it, yet its children are still visited.
void collect(SceneObject& o, std::vector<UiFocus::Target>& out) {
    if (!o.activeInTree()) return;
    glm::vec4 box;
    const auto* b = o.get<Button>();
    const bool pressable = !(b && b->isLive()) || b->interactable;
    if (pressable && widgetBox(o, box)) out.push_back({&o, box});
    for (Transform* c : o.transform().children()) collect(c->object(), out);
}

}  // namespace

std::vector<UiFocus::Target> UiFocus::targets(Engine& engine) {
    std::vector<Target> out;
    for (SceneObject* root : engine.roots())
        if (root->layer() == kUiLayer) collect(*root, out);
    return out;
}

SceneObject* UiFocus::current(Engine& engine) {
    const std::vector<Target> all = targets(engine);
    for (const Target& t : all)
        if (t.object->id() == id_) return t.object;
    if (all.empty()) {
        id_ = 0;
        return nullptr;
    }
    // The first widget of the topmost canvas (the last drawn): a panel over a screen takes it.
    const Transform* top = &all.back().object->transform().root();
    for (const Target& t : all)
        if (&t.object->transform().root() == top) {
            id_ = t.object->id();
            return t.object;
        }
    return nullptr;
}

bool UiFocus::move(Engine& engine, Vec2 direction) {
    SceneObject* from = current(engine);
    if (!from) return false;
    glm::vec4 here{0, 0, 0, 0};
    widgetBox(*from, here);
    // The direction turned a quarter, to measure the sideways offset. Going right, a target 100
    // along and 30 aside scores 160 and loses to one 150 straight ahead.
    const Vec2 side{-direction.y, direction.x};
    float best = std::numeric_limits<float>::max();
    std::uint64_t to = 0;
    for (const Target& t : targets(engine)) {
        if (t.object == from) continue;
        const Vec2 d{t.box.x - here.x, t.box.y - here.y};
        const float along = glm::dot(d, direction);
        if (along <= 1) continue;  // not that way (or level with it)
        const float score = along + 2 * std::abs(glm::dot(d, side));
        // On equal scores the earlier target in tree order stays.
        if (score < best) {
            best = score;
            to = t.object->id();
        }
    }
    if (!to) return false;
    id_ = to;
    return true;
}

}  // namespace mx
