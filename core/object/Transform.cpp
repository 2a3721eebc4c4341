// Transform maths and hierarchy.
#include "core/object/Transform.h"

#include "core/object/SceneObject.h"

namespace mx {

// Stores a pose relative to the parent and works out world values by walking up the parent chain
// on each call, with nothing cached. World setters convert their input through the parent and end
// in the local setters, which bump the version that tells others the pose changed. Rotation lives
// in a quaternion, with Euler angles beside it that are refreshed only when stale. The child list
// may hold leftover entries of removed children, so code here settles it before relying on places
// in it.
Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return parent_->toWorld(localPosition_);
}

void Transform::setPosition(const Vec3& p) { setLocalPosition(parent_ ? parent_->toLocal(p) : p); }

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// Stores inverse(parent) * q, so that rotation(), which multiplies the parent's rotation back in
// front, yields q again.
void Transform::setRotation(const Quat& q) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

// The comparison is exact: an ancestor turned by the slightest amount sends the Euler accessors
// through the quaternion instead of the stored angles.
bool Transform::worldRotationIsLocal() const {
    for (const Transform* t = parent_; t; t = t->parent_)
        if (t->localRotation_ != Quat(1, 0, 0, 0)) return false;
    return true;
}

Vec3 Transform::eulerAngles() const {
    return worldRotationIsLocal() ? localEulerAngles() : eulerFromQuat(rotation());
}

void Transform::setEulerAngles(const Vec3& degrees) {
    if (worldRotationIsLocal()) {
        setLocalEulerAngles(degrees);
        return;
    }
    setRotation(quatFromEuler(degrees));
}

Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    changed();
}

void Transform::setLocalRotation(const Quat& q) {
    // Normalized because toLocal() and rotation() chain these quaternions, and drift from unit
    // length would build up.
    localRotation_ = glm::normalize(q);
    eulerStale_ = true;
    changed();
}

Vec3 Transform::localEulerAngles() const {
    if (eulerStale_) {
        localEuler_ = eulerFromQuat(localRotation_);
        eulerStale_ = false;
    }
    return localEuler_;
}

void Transform::setLocalEulerAngles(const Vec3& degrees) {
    // The folded angles are kept and marked fresh, so reading them back does not pass through the
    // quaternion, which could return another triple for the same turn.
    localEuler_ = normalizeEuler(degrees);
    eulerStale_ = false;
    localRotation_ = quatFromEuler(localEuler_);
    changed();
}

void Transform::setLocalScale(const Vec3& s) {
    localScale_ = s;
    changed();
}

Vec3 Transform::right() const { return rotation() * Vec3(1, 0, 0); }
Vec3 Transform::up() const { return rotation() * Vec3(0, 1, 0); }
Vec3 Transform::forward() const { return rotation() * Vec3(0, 0, 1); }

void Transform::translate(const Vec3& delta, Space space) {
    setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(const Vec3& degrees, Space space) {
    const Quat r = quatFromEuler(degrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        setLocalRotation(localRotation_ * r);
    else
        setRotation(r * rotation());
}

Vec3 Transform::toWorld(const Vec3& local) const {
    Vec3 p = localRotation_ * (localScale_ * local) + localPosition_;
    return parent_ ? parent_->toWorld(p) : p;
}

// Undoes toWorld() in reverse, ancestors first, then offset, rotation and scale. With position 5,
// scale 2 and no turn, local 2 maps to world 9, and back as (9 - 5) / 2 = 2. An axis scaled to 0
// gives 0 instead of dividing by zero.
Vec3 Transform::toLocal(const Vec3& world) const {
    Vec3 p = parent_ ? parent_->toLocal(world) : world;
    p = glm::inverse(localRotation_) * (p - localPosition_);
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    // Refusing itself and its own descendants keeps the chain free of cycles, which the upward
    // walks need in order to end.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
    // World values must be read before parent_ changes, since each is computed through it.
    const Vec3 wp = position();
    const Quat wr = rotation();
    const Vec3 ws = lossyScale();
    const Vec3 we = eulerAngles();
    if (parent_) parent_->eraseChild(*this);
    parent_ = parent;
    if (parent_) parent_->addChild(*this);
    if (keepWorld) {
        setPosition(wp);
        if (worldRotationIsLocal())
            setLocalEulerAngles(we);
        else
            setRotation(wr);
        // World scale is a per-axis product, so it is divided by the new parent's: world 6 under a
        // parent of 2 becomes local 3.
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
        auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        setLocalScale({safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)});
    }
    // Bumps the version even when the local values stay, because the world pose may have moved.
    changed();
    object().refreshActive(parent_ ? parent_->object().activeInTree() : true);
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

void Transform::addChild(Transform& child) {
    child.siblingIndex_ = children_.size();
    children_.push_back(&child);
}

void Transform::eraseChild(Transform& child) {
    // Settling first makes each siblingIndex_ match its place, which the lookup below depends on.
    settleChildren();
    if (child.siblingIndex_ >= children_.size() || children_[child.siblingIndex_] != &child) return;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(child.siblingIndex_));
    for (size_t i = child.siblingIndex_; i < children_.size(); ++i) children_[i]->siblingIndex_ = i;
}

bool Transform::markRemovedChild() { return removedChildren_++ == 0; }

void Transform::settleChildren() const {
    if (removedChildren_ == 0) return;
    removedChildren_ = 0;
    size_t kept = 0;
    for (size_t i = 0; i < children_.size(); ++i) {
        Transform* c = children_[i];
        // Compares the old index before overwriting it. For a, b, c with b removed, a stays at 0
        // and c, still carrying 2, moves to 1.
        if (c->parent_ != this || c->siblingIndex_ != i) continue;
        c->siblingIndex_ = kept;
        children_[kept++] = c;
    }
    children_.resize(kept);
}

void Transform::dropChildren() {
    children_.clear();
    removedChildren_ = 0;
}

// Takes the first living child with a matching name at each level and never backtracks to a later
// namesake. An empty path gives nullptr, and a trailing slash is ignored.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children())
            if (c->object().name() == part && !c->object().isDestroyed()) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent_; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace mx
