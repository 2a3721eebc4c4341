// Registration list of the world and level-flow subsystem.
#pragma once

namespace mx {

class ComponentRegistry;

void registerWorldBehaviours(ComponentRegistry& registry);

}  // namespace mx
