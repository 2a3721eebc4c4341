// The services subsystem's behaviours, as scene data and --list-behaviours know them.
#include "services/ServicesBehaviours.h"

#include "core/Registry.h"
#include "services/mostrarPublicidad.h"
#include "services/publicidad.h"

namespace mx {

void registerServicesBehaviours(ComponentRegistry& r) {
    r.add<publicidad>("publicidad");
    r.add<mostrarPublicidad>("mostrarPublicidad");
}

}  // namespace mx
