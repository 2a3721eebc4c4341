// Position, rotation and scale of a scene object, and its place in the hierarchy.
#pragma once

#include <string_view>
#include <vector>

#include "core/Math.h"
#include "core/object/Component.h"

namespace mx {

enum class Space { Self, World };

/// Every SceneObject has exactly one Transform, always its first component. Rotation is held as
/// a quaternion; Euler angles (degrees, z then x then y) set through the Euler setters read back
/// exactly as set, folded into [0, 360), while no ancestor turns; under a turned ancestor the
/// world angles are recomputed from the rotation (the same rotation, possibly other angles).
class Transform final : public Component {
public:
    Transform() : Component(ComponentKind::Transform) {}

    // World space.
    [[nodiscard]] Vec3 position() const;
    void setPosition(const Vec3& p);
    [[nodiscard]] Quat rotation() const;
    void setRotation(const Quat& q);
    [[nodiscard]] Vec3 eulerAngles() const;
    void setEulerAngles(const Vec3& degrees);
    [[nodiscard]] Vec3 lossyScale() const;

    // Local space (relative to the parent).
    [[nodiscard]] const Vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p);
    [[nodiscard]] const Quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q);
    [[nodiscard]] Vec3 localEulerAngles() const;
    void setLocalEulerAngles(const Vec3& degrees);
    [[nodiscard]] const Vec3& localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s);

    /// World-space unit axes: right is local +x, up is local +y, forward is local +z.
    [[nodiscard]] Vec3 right() const;
    [[nodiscard]] Vec3 up() const;
    [[nodiscard]] Vec3 forward() const;
    /// Moves by `delta`, given in the object's own axes (Self) or in world axes.
    void translate(const Vec3& delta, Space space = Space::Self);
    /// Turns by Euler angles in degrees, about own or world axes.
    void rotate(const Vec3& degrees, Space space = Space::Self);
    /// Point from local to world space and back.
    [[nodiscard]] Vec3 toWorld(const Vec3& local) const;
    [[nodiscard]] Vec3 toLocal(const Vec3& world) const;

    // Hierarchy.
    [[nodiscard]] Transform* parent() const { return parent_; }
    /// Re-parents; with keepWorld the world pose is kept, else the local values are.
    void setParent(Transform* parent, bool keepWorld = true);
    [[nodiscard]] int childCount() const { return static_cast<int>(children().size()); }
    /// Child by index, or nullptr when out of range.
    [[nodiscard]] Transform* child(int index) const;
    /// Descendant by name path "a/b/c" (inactive ones included), or nullptr.
    [[nodiscard]] Transform* find(std::string_view path) const;
    [[nodiscard]] Transform& root();
    [[nodiscard]] bool isChildOf(const Transform& ancestor) const;
    [[nodiscard]] const std::vector<Transform*>& children() const {
        if (removedChildren_ > 0) settleChildren();
        return children_;
    }

    /// Bumped on every change of this transform's own local values; physics uses it to tell a
    /// body that was moved by code from one that was not.
    [[nodiscard]] std::uint64_t version() const { return version_; }

private:
    friend class SceneObject;
    friend class Engine;
    void changed() { ++version_; }
    [[nodiscard]] bool worldRotationIsLocal() const;  // no ancestor turns
    /// Appends `child`, whose parent_ is already this.
    void addChild(Transform& child);
    /// Takes `child` out of the list now, keeping the others' order (a re-parent).
    void eraseChild(Transform& child);
    /// A child was removed by the engine: its entry stays, to be dropped by the next read of
    /// the list or by the engine before the child is freed, so that many removals from one
    /// parent cost one pass over its children rather than one each. True for the first such
    /// entry since the list was last settled.
    bool markRemovedChild();
    /// Drops the entries of removed and re-parented children, keeping the others' order.
    void settleChildren() const;
    /// Forgets every child (this transform's object is being removed with its tree).
    void dropChildren();

    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    // As last set, so Euler angles read back exactly; after a rotation is set, worked out from it
    // when first read (physics turns bodies every step, and few read the angles back).
    mutable Vec3 localEuler_{0, 0, 0};
    mutable bool eulerStale_ = false;
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;  // non-owning; maintained by the engine
    // Non-owning, in sibling order; entries of removed children linger until settled (an entry
    // is current when its child's parent_ is this and its siblingIndex_ its place).
    mutable std::vector<Transform*> children_;
    mutable std::size_t removedChildren_ = 0;  // lingering entries
    std::size_t siblingIndex_ = 0;             // its place in parent_->children_
    std::uint64_t version_ = 0;
};

}  // namespace mx
