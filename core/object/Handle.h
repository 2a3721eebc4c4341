// Safe references to scene objects and components: a handle reads as empty once its target is gone.
#pragma once

#include <memory>

namespace mx {

/// A non-owning reference to an engine-owned object (a SceneObject, a component, a behaviour).
/// The engine is the only owner; once it removes the target (isDestroyed() turns true, at the
/// end of the frame for a destroy, at once for an immediate one) the handle reads as empty and
/// get() returns nullptr. Inside a sequence a handle may have gone empty across any co_await.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const std::shared_ptr<T>& target) : target_(target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : target_(other.weak()) {}

    /// The target, or nullptr when it has been destroyed or was never set. The pointer stays
    /// valid for the rest of the current call: the engine frees objects only between calls.
    [[nodiscard]] T* get() const {
        T* p = target_.lock().get();
        return p && !p->isDestroyed() ? p : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    [[nodiscard]] bool empty() const { return get() == nullptr; }
    void reset() { target_.reset(); }

    /// Same target (two empty handles are equal).
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
    }
    bool operator==(const T* other) const { return get() == other; }

    [[nodiscard]] const std::weak_ptr<T>& weak() const { return target_; }

    /// Handle of a derived type when the target is one, else empty.
    template <class U>
    [[nodiscard]] Handle<U> as() const {
        return Handle<U>(std::dynamic_pointer_cast<U>(target_.lock()));
    }

private:
    std::weak_ptr<T> target_;
};

}  // namespace mx
