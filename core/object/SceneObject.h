// A named, tagged scene object: a transform, a layer, an active flag and its components.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/object/Component.h"
#include "core/object/Handle.h"
#include "core/object/Transform.h"

namespace mx {

class Engine;
class Behaviour;

/// Scene objects are owned by the engine (scene objects) or by its template store (templates)
/// and reached by Handle<SceneObject>. Create them through Engine::createObject or
/// Engine::copy; destroy them through Engine::destroy.
class SceneObject final : public std::enable_shared_from_this<SceneObject> {
public:
    SceneObject(Engine& engine, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    /// Physics layer, 0-31.
    [[nodiscard]] int layer() const { return layer_; }
    void setLayer(int layer);

    /// Own active flag, and whether it and all its ancestors are active.
    [[nodiscard]] bool active() const { return active_; }
    [[nodiscard]] bool activeInTree() const { return activeInTree_; }
    /// Switches the own flag; behaviours below are woken or their sequences ended at once.
    void setActive(bool active);

    [[nodiscard]] Transform& transform() const { return *transform_; }
    [[nodiscard]] Engine& engine() const { return *engine_; }
    [[nodiscard]] std::uint64_t id() const { return id_; }
    /// A template (in the template store, never run) rather than a live scene object.
    [[nodiscard]] bool isTemplate() const { return isTemplate_; }
    /// Marked to survive scene loads (always the root of the marked object).
    [[nodiscard]] bool persistent() const { return persistent_; }
    /// True once the engine has removed the object (end of the frame after a destroy, or at
    /// once for an immediate one). Handles to it then read as empty.
    [[nodiscard]] bool isDestroyed() const { return destroyed_; }
    /// Slash-separated names from the root, e.g. "CanvasHud/vidas/vidaLlena1".
    [[nodiscard]] std::string path() const;

    [[nodiscard]] Handle<SceneObject> handle() { return Handle<SceneObject>(shared_from_this()); }

    /// First component of type T (disabled ones included), or nullptr.
    template <class T>
    [[nodiscard]] T* get() const {
        for (const auto& c : components_)
            if (c && !c->isDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (c && !c->isDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// First T on this object or a descendant (inactive ones included when asked).
    template <class T>
    [[nodiscard]] T* findBelow(bool includeInactive = false) const {
        if (includeInactive || activeInTree_)
            if (auto* t = get<T>()) return t;
        for (Transform* c : transform_->children())
            if (auto* t = c->object().findBelow<T>(includeInactive)) return t;
        return nullptr;
    }
    /// Adds a component. On an object that has been woken (see Engine::loadTree) and is active,
    /// a behaviour's onLoad() runs at once; on a freshly created object it waits for the wake.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    Component& attach(std::shared_ptr<Component> component);
    /// Components in order, the transform first. Entries may be null after an immediate removal
    /// during a frame; they are compacted at the end of the frame.
    [[nodiscard]] const std::vector<std::shared_ptr<Component>>& components() const {
        return components_;
    }
    /// Its behaviours that listen to contacts (their types override an onArea* or onContact*
    /// hook), in component order, and the Hook bits of those hooks: contacts of objects with
    /// none cost no calls.
    [[nodiscard]] const std::vector<Behaviour*>& contactListeners() const { return listeners_; }
    [[nodiscard]] std::uint16_t contactHooks() const { return contactHooks_; }

private:
    friend class Engine;
    friend class Transform;
    void refreshActive(bool parentActive);
    void dropListener(const Behaviour& b);

    Engine* engine_;  // non-owning: the engine outlives every object
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool activeInTree_ = true;
    bool isTemplate_ = false;
    bool persistent_ = false;
    bool destroyed_ = false;
    bool removing_ = false;  // removal has begun: no more waking, no second removal
    bool built_ = false;     // passed its first wake; onLoad() may run from now on
    std::uint16_t contactHooks_ = 0;
    std::uint8_t passes_ = 0;  // bits of the engine's pass lists that hold it
    std::uint64_t id_ = 0;
    std::size_t slot_ = 0;            // its place in the engine's object or template list
    Transform* transform_ = nullptr;  // non-owning view of components_[0]
    std::vector<std::shared_ptr<Component>> components_;
    std::vector<Behaviour*> listeners_;  // non-owning views into components_
};

}  // namespace mx
