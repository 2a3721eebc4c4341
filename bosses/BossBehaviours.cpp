// The bosses and characters subsystem's behaviours, as scene data and --list-behaviours know them.
#include "bosses/BossBehaviours.h"

#include "bosses/activarGumbar.h"
#include "bosses/activarTrinchera.h"
#include "bosses/bromwelDisparo.h"
#include "bosses/dumakComportamiento.h"
#include "bosses/dumakPractice.h"
#include "bosses/elFustinoScript.h"
#include "bosses/gumbarDania.h"
#include "bosses/kortelComportamiento.h"
#include "bosses/kortelDania.h"
#include "bosses/miFustinoManager.h"
#include "bosses/miFustinoManagerDos.h"
#include "bosses/miFustinoManagerTres.h"
#include "bosses/miGumbarComportamiento.h"
#include "bosses/miInstanciadorKortel.h"
#include "bosses/miTrinchera.h"
#include "bosses/mostrarFustinoFinal.h"
#include "bosses/movimientoGumbar.h"
#include "bosses/spawneadorTrinchera.h"
#include "core/object/Registry.h"
#include "core/protocols/Damage.h"

namespace mx {

void registerBossBehaviours(ComponentRegistry& r) {
    // Shooting boss and shooting virus.
    r.add<miGumbarComportamiento>("miGumbarComportamiento");
    r.add<movimientoGumbar>("movimientoGumbar");
    r.add<activarGumbar>("activarGumbar");
    r.add<gumbarDania>("gumbarDania");
    r.add<bromwelDisparo>("bromwelDisparo");
    // Stick boss.
    r.add<kortelComportamiento>("kortelComportamiento");
    r.add<kortelDania>("kortelDania");
    r.add<miInstanciadorKortel>("miInstanciadorKortel");
    // Trench.
    r.add<miTrinchera>("miTrinchera");
    r.add<activarTrinchera>("activarTrinchera");
    r.add<spawneadorTrinchera>("spawneadorTrinchera");
    // Characters.
    r.add<dumakComportamiento>("dumakComportamiento");
    r.add<dumakPractice>("dumakPractice");
    r.add<elFustinoScript>("elFustinoScript");
    r.add<miFustinoManager>("miFustinoManager");
    r.add<miFustinoManagerDos>("miFustinoManagerDos");
    r.add<miFustinoManagerTres>("miFustinoManagerTres");
    r.add<mostrarFustinoFinal>("mostrarFustinoFinal");
    // Damage by tag: the shooting boss takes it on "enemigoTres", the trench on "trinchera".
    // The stick boss carries "enemigoDos" but has no route: only the force shields hurt it,
    // and they name its behaviour themselves.
    auto& routes = DamageRoutes::global();
    routes.add<miGumbarComportamiento>("enemigoTres", "miGumbarComportamiento");
    routes.add<miTrinchera>("trinchera", "miTrinchera");
}

}  // namespace mx
