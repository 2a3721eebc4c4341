// The bosses and characters subsystem's behaviours, as scene data and --list-behaviours know them.
#include "bosses/BossBehaviours.h"

#include "bosses/dumakComportamiento.h"
#include "bosses/dumakPractice.h"
#include "bosses/elFustinoScript.h"
#include "bosses/miFustinoManager.h"
#include "bosses/miFustinoManagerDos.h"
#include "bosses/miFustinoManagerTres.h"
#include "bosses/mostrarFustinoFinal.h"
#include "core/Registry.h"

namespace mx {

void registerBossBehaviours(ComponentRegistry& r) {
    // Characters.
    r.add<dumakComportamiento>("dumakComportamiento");
    r.add<dumakPractice>("dumakPractice");
    r.add<elFustinoScript>("elFustinoScript");
    r.add<miFustinoManager>("miFustinoManager");
    r.add<miFustinoManagerDos>("miFustinoManagerDos");
    r.add<miFustinoManagerTres>("miFustinoManagerTres");
    r.add<mostrarFustinoFinal>("mostrarFustinoFinal");
}

}  // namespace mx
