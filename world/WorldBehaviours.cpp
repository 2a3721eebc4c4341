// The world subsystem's behaviours, as scene data and --list-behaviours know them.
#include "world/WorldBehaviours.h"

#include "core/Registry.h"
#include "world/fundido.h"
#include "world/fundidoDos.h"
#include "world/peligroContacto.h"

namespace mx {

void registerWorldBehaviours(ComponentRegistry& r) {
    r.add<fundido>("fundido");
    r.add<fundidoDos>("fundidoDos");
    r.add<peligroContacto>("peligroContacto");
}

}  // namespace mx
