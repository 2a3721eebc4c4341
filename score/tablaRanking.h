// The ranking panel: shows the three best scores of the stored settings and records the
// player's points into them.
#pragma once

#include <memory>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/protocols/Brisko.h"
#include "core/ui/Widgets.h"

namespace mx {

/// Shows "puntos1", "puntos2" and "puntos3" as decimal text on `puesto1` to `puesto3` before its
/// first frame, first recording the record's points when `guardarAlEmpezar` is set (the final
/// score screen records the run's points as it opens). GuardarPuntosJugador() offers the
/// record's `puntuacionJugador` to the ranking (recordsPuntos), saves the store at once, so a
/// recorded score outlives a crash and the whole ranking is written in one save, and redraws.
/// Redibujar() only redraws.
class tablaRanking final : public Behaviour {
public:
    std::shared_ptr<Brisko> DatosJugador;
    Handle<Text> puesto1;
    Handle<Text> puesto2;
    Handle<Text> puesto3;
    bool guardarAlEmpezar = false;

    void onFirstFrame() override;
    void GuardarPuntosJugador();
    void Redibujar();

    static void describe(Describe<tablaRanking>& d);
};

}  // namespace mx
