// The one place that calls each subsystem's registration list.
#include "game/Behaviours.h"

#include "core/EngineComponents.h"
#include "core/Registry.h"

namespace mx {

void registerAll(ComponentRegistry& registry) {
    registerEngineComponents(registry);
}

}  // namespace mx
