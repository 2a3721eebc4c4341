// The magic and power-ups subsystem's behaviours, as scene data and --list-behaviours know them.
#include "magic/MagicBehaviours.h"

#include "core/object/Registry.h"
#include "magic/RestaurarBotonMagia.h"
#include "magic/activador_Matavirus.h"
#include "magic/control_sonidoMagia.h"
#include "magic/coroutinaTexto.h"
#include "magic/desactivarEscudoFuerza.h"
#include "magic/escudoFuerza.h"
#include "magic/escudoFuerzaInicial.h"
#include "magic/gestorPlataformaBoom.h"
#include "magic/itemEscudoFuerza.h"
#include "magic/itemEscudoFuerzaDos.h"
#include "magic/itemReloj.h"
#include "magic/itemSubeBaja.h"
#include "magic/items.h"
#include "magic/mataVirus_escudo.h"
#include "magic/plataforma.h"
#include "magic/script_ColliderItemGlobos.h"

namespace mx {

// Ties each behaviour class of this subsystem to the string that names it in the registry. Every
// string repeats its class name exactly, and since lookups elsewhere go by such names, renaming a
// class here means deciding whether its string may change too. A new magic behaviour needs its
// header included above and a line in this list.
void registerMagicBehaviours(ComponentRegistry& r) {
    r.add<items>("items");
    r.add<coroutinaTexto>("coroutinaTexto");
    r.add<itemReloj>("itemReloj");
    r.add<itemSubeBaja>("itemSubeBaja");
    r.add<script_ColliderItemGlobos>("script_ColliderItemGlobos");
    r.add<mataVirus_escudo>("mataVirus_escudo");
    r.add<activador_Matavirus>("activador_Matavirus");
    r.add<RestaurarBotonMagia>("RestaurarBotonMagia");
    r.add<control_sonidoMagia>("control_sonidoMagia");
    // The shield pickups' shared parts, such as ForceShieldPickup, have no entry of their own:
    // they are plain bases mixed into the behaviours listed here.
    r.add<escudoFuerza>("escudoFuerza");
    r.add<escudoFuerzaInicial>("escudoFuerzaInicial");
    r.add<itemEscudoFuerza>("itemEscudoFuerza");
    r.add<itemEscudoFuerzaDos>("itemEscudoFuerzaDos");
    r.add<desactivarEscudoFuerza>("desactivarEscudoFuerza");
    r.add<plataforma>("plataforma");
    r.add<gestorPlataformaBoom>("gestorPlataformaBoom");
}

}  // namespace mx
