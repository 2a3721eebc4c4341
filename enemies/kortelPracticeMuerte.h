// Brings the practice stick boss back into the practice box when it leaves it.
#pragma once

#include "enemies/ReaparicionPractica.h"

namespace mx {

/// On the practice stick boss. `kortelPractice` is the active object named "kortelPractice", found
/// at the first frame and not read otherwise.
class kortelPracticeMuerte final : public ReaparicionPractica {
public:
    Handle<SceneObject> kortelPractice;

    kortelPracticeMuerte() : ReaparicionPractica("kortelPractice") {}
    void onFirstFrame() override { buscar(kortelPractice); }

    static void describe(Describe<kortelPracticeMuerte>& d) {
        d.field("kortelPractice", &kortelPracticeMuerte::kortelPractice)
            .field("misCoordenadas",
                   static_cast<Vec3 kortelPracticeMuerte::*>(&kortelPracticeMuerte::misCoordenadas))
            .field("instanciar",
                   static_cast<bool kortelPracticeMuerte::*>(&kortelPracticeMuerte::instanciar));
    }
};

}  // namespace mx
