// Base of everything attached to a scene object: engine components and game behaviours.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/object/Handle.h"

namespace mx {

class Engine;
class SceneObject;
class Transform;
struct ComponentInfo;

/// What a component is, carried by the component itself so that the engine's passes need no
/// dynamic_cast: the transform, a behaviour, a body, a collider, or anything else.
enum class ComponentKind : std::uint8_t { Other, Transform, Behaviour, Body, Collider };

/// Something attached to one SceneObject and owned by it. Engine components (bodies, colliders,
/// audio sources, UI elements) and behaviours share this base; each type is described once in
/// the component registry, which drives loading, copying and dumping.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    explicit Component(ComponentKind kind) : kind_(kind) {}
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    [[nodiscard]] SceneObject& object() const { return *owner_; }
    /// Whether it is attached to an object (every component the engine made is).
    [[nodiscard]] bool hasObject() const { return owner_ != nullptr; }
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] Engine& engine() const;

    /// The enabled flag. A disabled behaviour gets no frame, step or contact calls; its
    /// sequences and named timers keep running.
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    /// Enabled, and its object active in the tree.
    [[nodiscard]] bool isLive() const;

    /// The registry entry of this component's type (null only for unregistered types).
    [[nodiscard]] const ComponentInfo* info() const { return info_; }
    [[nodiscard]] std::string typeName() const;

    [[nodiscard]] ComponentKind kind() const { return kind_; }

    /// Unique id within the run; copies get new ids.
    [[nodiscard]] std::uint64_t id() const { return id_; }

    /// True once the engine has removed the component (its handles then read as empty).
    [[nodiscard]] bool isDestroyed() const { return destroyed_; }

    template <class T = Component>
    [[nodiscard]] Handle<T> handle() {
        return Handle<T>(std::dynamic_pointer_cast<T>(shared_from_this()));
    }

protected:
    /// Called by the engine whenever isLive() changes (after onLoad on the way up).
    virtual void onActiveChanged(bool /*activeAndEnabled*/) {}
    /// Called once, just before the engine releases the component.
    virtual void onDetach() {}
    /// Whether Engine::destroy removes this component at once rather than at the end of the
    /// frame (colliders: a removed hit area must stop touching things immediately).
    [[nodiscard]] virtual bool removesAtOnce() const { return false; }

private:
    friend class SceneObject;
    friend class Engine;
    friend class ComponentRegistry;
    friend struct KeepAlive;
    SceneObject* owner_ = nullptr;  // non-owning: the object owns its components
    const ComponentInfo* info_ = nullptr;
    std::uint64_t id_ = 0;
    ComponentKind kind_ = ComponentKind::Other;
    bool enabled_ = true;
    bool destroyed_ = false;
    bool removing_ = false;    // removal has begun: onRemove is called once, not again
    bool lastActive_ = false;  // last value passed to onActiveChanged
};

/// Handle of a component pointer, empty for nullptr.
template <class T>
[[nodiscard]] Handle<T> handleOf(T* c) {
    return c ? c->template handle<T>() : Handle<T>();
}

/// Holds a component and its object in memory for the length of a call into game code, so
/// that code which destroys its own object at once still returns safely.
struct KeepAlive {
    explicit KeepAlive(Component& c);
    std::shared_ptr<const void> object, component;
};

}  // namespace mx
