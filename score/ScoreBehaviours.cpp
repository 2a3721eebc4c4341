// The score subsystem's behaviours, as scene data and --list-behaviours know them.
#include "score/ScoreBehaviours.h"

#include "core/object/Registry.h"
#include "score/MMPlayLevel1.h"
#include "score/miRanking.h"
#include "score/mostrarNombre.h"
#include "score/mostrarPuntosPartida.h"
#include "score/ponerPuntosAlFinal.h"
#include "score/ranking_.h"
#include "score/recordPuntos.h"
#include "score/recordsPuntos.h"
#include "score/scoremanager.h"
#include "score/tablaRanking.h"

namespace mx {

// Ties ten behaviour types to the text names they are looked up by, each spelled exactly like its
// class. The names are plain strings: renaming a class leaves them as they are, and changing a
// string cuts off data that still holds the old one. recordsPuntos and recordPuntos are two
// different types, one letter apart.
void registerScoreBehaviours(ComponentRegistry& r) {
    r.add<recordsPuntos>("recordsPuntos");
    r.add<MMPlayLevel1>("MMPlayLevel1");
    r.add<mostrarNombre>("mostrarNombre");
    r.add<ponerPuntosAlFinal>("ponerPuntosAlFinal");
    r.add<miRanking>("miRanking");
    r.add<ranking_>("ranking_");
    r.add<recordPuntos>("recordPuntos");
    r.add<scoremanager>("scoremanager");
    r.add<tablaRanking>("tablaRanking");
    r.add<mostrarPuntosPartida>("mostrarPuntosPartida");
}

}  // namespace mx
