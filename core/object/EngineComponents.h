// Registration of the engine's own component types in the component registry.
#pragma once

namespace mx {

class ComponentRegistry;

/// Registers every engine component (idempotent). Physics types register themselves through
/// registerPhysicsComponents, called from here.
void registerEngineComponents(ComponentRegistry& registry);

}  // namespace mx
