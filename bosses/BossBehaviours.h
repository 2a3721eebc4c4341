// Registration list of the bosses and characters subsystem.
#pragma once

namespace mx {

class ComponentRegistry;

/// Registers the bosses, the trench, the friendly character and the billboard character, and
/// routes damage on "enemigoTres" to the shooting boss and on "trinchera" to the trench.
void registerBossBehaviours(ComponentRegistry& registry);

}  // namespace mx
