// The world subsystem's behaviours, as scene data and --list-behaviours know them.
#include "world/WorldBehaviours.h"

#include "core/Registry.h"
#include "world/fundido.h"
#include "world/fundidoDos.h"

namespace mx {

void registerWorldBehaviours(ComponentRegistry& r) {
    r.add<fundido>("fundido");
    r.add<fundidoDos>("fundidoDos");
}

}  // namespace mx
