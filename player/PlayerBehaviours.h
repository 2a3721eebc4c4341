// Registration list of the player subsystem.
#pragma once

namespace mx {

class ComponentRegistry;

/// Registers the player behaviours and routes damage on "Player" to the player state.
void registerPlayerBehaviours(ComponentRegistry& registry);

}  // namespace mx
