// The magic and power-ups subsystem's behaviours, as scene data and --list-behaviours know them.
#include "magic/MagicBehaviours.h"

#include "core/Registry.h"
#include "magic/coroutinaTexto.h"
#include "magic/itemReloj.h"
#include "magic/itemSubeBaja.h"
#include "magic/items.h"
#include "magic/script_ColliderItemGlobos.h"

namespace mx {

void registerMagicBehaviours(ComponentRegistry& r) {
    r.add<items>("items");
    r.add<coroutinaTexto>("coroutinaTexto");
    r.add<itemReloj>("itemReloj");
    r.add<itemSubeBaja>("itemSubeBaja");
    r.add<script_ColliderItemGlobos>("script_ColliderItemGlobos");
}

}  // namespace mx
