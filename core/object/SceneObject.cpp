// Scene object: components, activation and paths.
#include "core/object/SceneObject.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/physics/Physics.h"
#include "core/physics/World.h"

namespace mx {

// Keeps an object's components, its effective active state and its list of contact listeners. The
// constructor places the transform first, bypassing attach(); later components go through
// attach(), which sets their owner, registry entry and id before the engine is told of them. The
// transform's links carry activation down the tree and lead path() up to the root.
SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)) {
    auto t = std::make_shared<Transform>();
    t->owner_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

SceneObject::~SceneObject() = default;

void SceneObject::setLayer(int layer) { layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

void SceneObject::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    const Transform* p = transform_->parent();
    refreshActive(p ? p->object().activeInTree() : true);
}

void SceneObject::refreshActive(bool parentActive) {
    // First settle every flag below, then tell the engine, so that code woken by the change
    // sees the whole subtree in its new state.
    std::vector<SceneObject*> changed;
    // Parents are listed before their children. With A on, its child B off and B's child C on,
    // switching A off lists only A, as B and C were already inactive in the tree.
    struct Walk {
        static void run(SceneObject& o, bool parentOn, std::vector<SceneObject*>& out) {
            const bool now = o.active_ && parentOn && !o.isTemplate_;
            if (now != o.activeInTree_) {
                o.activeInTree_ = now;
                out.push_back(&o);
            }
            for (Transform* c : o.transform_->children()) run(c->object(), now, out);
        }
    };
    Walk::run(*this, parentActive, changed);
    for (SceneObject* o : changed) engine_->activeChanged(*o, o->activeInTree_);
}

void SceneObject::dropListener(const Behaviour& b) {
    const auto it = std::find(listeners_.begin(), listeners_.end(), &b);
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    // Remaining listeners may share bits with the one removed, so the mask is rebuilt from them.
    contactHooks_ = 0;
    for (const Behaviour* l : listeners_) contactHooks_ |= l->hooks_ & kHooksContact;
}

std::string SceneObject::path() const {
    std::string p = name_;
    for (const Transform* t = transform_->parent(); t; t = t->parent())
        p = t->object().name() + "/" + p;
    return p;
}

Component& SceneObject::attach(std::shared_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    // typeid on the reference yields the dynamic type, so a component passed as a base pointer
    // still finds its own entry.
    if (!c.info_) c.info_ = ComponentRegistry::global().find(std::type_index(typeid(c)));
    c.id_ = engine_->nextId();
    components_.push_back(std::move(component));
    if (c.kind_ == ComponentKind::Behaviour) {
        auto& b = static_cast<Behaviour&>(c);
        // Without a registry entry the overridden hooks are unknown, so kHooksAll stands in.
        b.hooks_ = c.info_ ? c.info_->hooks : std::uint16_t(kHooksAll);
        engine_->listForPasses(*this, b.hooks_);
        if (b.hooks_ & kHooksContact) {
            listeners_.push_back(&b);
            contactHooks_ |= b.hooks_ & kHooksContact;
            engine_->physics().world().listenersChanged(*this);
        }
    }
    if (built_) engine_->notifyComponent(c);
    return c;
}

}  // namespace mx
