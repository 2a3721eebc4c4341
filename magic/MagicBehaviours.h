// Registration list of the magic and power-ups subsystem.
#pragma once

namespace mx {

class ComponentRegistry;

/// Registers the pickups, the magic, the force shields and the item platforms.
void registerMagicBehaviours(ComponentRegistry& registry);

}  // namespace mx
