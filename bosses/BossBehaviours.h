// Registration list of the bosses and characters subsystem.
#pragma once

namespace mx {

class ComponentRegistry;

/// Registers the bosses, the friendly character and the billboard character.
void registerBossBehaviours(ComponentRegistry& registry);

}  // namespace mx
