// Registration list of the menus, interface and audio subsystem.
#pragma once

namespace mx {

class ComponentRegistry;

/// Registers the menu, pause, volume, music, sound-cue, panel and language behaviours.
void registerUiBehaviours(ComponentRegistry& registry);

}  // namespace mx
