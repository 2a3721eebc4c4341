// Registration list of the enemies subsystem.
#pragma once

namespace mx {

class ComponentRegistry;

/// Registers the enemy behaviours and routes damage on "enemigo" to the normal virus and on
/// "enemigoDos" to the mutated virus.
void registerEnemyBehaviours(ComponentRegistry& registry);

}  // namespace mx
