// Placeholder world until the Box2D backend lands.
#include "core/Physics2D.h"

namespace mx {

Physics2D::Physics2D(Engine& engine) : engine_(engine) { (void)engine_; }
Physics2D::~Physics2D() = default;
void Physics2D::step(float) {}
void Physics2D::dispatchContacts() {}
void Physics2D::clear() {}

}  // namespace mx

namespace mx {
class ComponentRegistry;
void registerPhysicsComponents(ComponentRegistry&) {}
}  // namespace mx
