// Scene object: components, activation and paths.
#include "core/GameObject.h"

#include "core/Engine.h"
#include "core/Registry.h"

namespace mx {

// Builds a scene object around a transform, tracks whether it is active through the parent chain,
// and attaches further components. An object counts as active only if it and all its ancestors are
// switched on; setActive recomputes this for the subtree and then informs the engine.
GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)) {
    auto t = std::make_shared<Transform>();
    t->owner_ = this;
    // Taken before the move below empties t; components_ keeps the transform alive for this raw
    // pointer.
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) { layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const Transform* p = transform_->parent();
    refreshActive(p ? p->gameObject().activeInHierarchy() : true);
}

void GameObject::refreshActive(bool parentActive) {
    // First settle every flag below, then tell the engine, so that code woken by the change
    // sees the whole subtree in its new state.
    std::vector<GameObject*> changed;
    struct Walk {
        static void run(GameObject& o, bool parentOn, std::vector<GameObject*>& out) {
            // Passed down as the children's parent state, so a template switches off its whole
            // subtree.
            const bool now = o.activeSelf_ && parentOn && !o.isTemplate_;
            if (now != o.activeInHierarchy_) {
                o.activeInHierarchy_ = now;
                out.push_back(&o);
            }
            for (Transform* c : o.transform_->children()) run(c->gameObject(), now, out);
        }
    };
    Walk::run(*this, parentActive, changed);
    // The flag is read at the time of each call, so a change made during an earlier notification
    // is reported with its latest value.
    for (GameObject* o : changed) engine_->activeChanged(*o, o->activeInHierarchy_);
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const Transform* t = transform_->parent(); t; t = t->parent())
        p = t->gameObject().name() + "/" + p;
    return p;
}

Component& GameObject::attach(std::shared_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    // Uses the dynamic type, as c is only known as Component here. The result is null for an
    // unregistered type.
    if (!c.info_) c.info_ = ComponentRegistry::global().find(std::type_index(typeid(c)));
    c.id_ = engine_->nextId();
    components_.push_back(std::move(component));
    // Owner, info and id are set by now, so the engine sees a complete component. Before the
    // object is built, no notice is sent.
    if (built_) engine_->notifyComponent(c);
    return c;
}

}  // namespace mx
