// Registration list of the magic and power-ups subsystem.
#pragma once

namespace mx {

class ComponentRegistry;

/// Registers the pickups and their helpers.
void registerMagicBehaviours(ComponentRegistry& registry);

}  // namespace mx
