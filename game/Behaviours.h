// Registers every component and behaviour the game knows, one list per subsystem folder.
#pragma once

namespace mx {

class ComponentRegistry;

/// Fills the registry with the engine components and all game behaviours (idempotent).
void registerAll(ComponentRegistry& registry);

}  // namespace mx
