// The ranking's points label holder that survives scene loads and shows the player record.
#pragma once

#include <cstdint>
#include <memory>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/protocols/Brisko.h"
#include "core/ui/Widgets.h"

namespace mx {

/// onLoad() marks its object (its root) to survive scene loads and, when the record holds
/// points, shows them on `enlacePuntos` and stores `misPuntos` as it was loaded (not the
/// record) under "_misPuntos", without saving the store. onFirstFrame() takes the record's
/// points into `misPuntos` and shows them. Being kept, it does neither again in later scenes.
/// A holder loaded with a later scene (the final scene played again) takes over: the one kept
/// from an earlier scene is removed, so that one holder lives however often the scene comes
/// round, rather than one more for each visit.
class miRanking final : public Behaviour {
public:
    Handle<Text> enlacePuntos;
    std::shared_ptr<Brisko> DatosJugador;
    std::int32_t misPuntos = 0;

    void onLoad() override;
    void onFirstFrame() override;

    static void describe(Describe<miRanking>& d);

private:
    static Handle<miRanking> kept_;  // the holder kept last
    std::int64_t loadFrame_ = 0;     // the frame its scene loaded in
};

}  // namespace mx
