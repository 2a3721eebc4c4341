// Brings the practice virus back into the practice box when it leaves it.
#pragma once

#include "enemies/ReaparicionPractica.h"

namespace mx {

/// On the practice virus. `bromwelPractice` is the active object named "bromwelPractice", found at
/// the first frame and not read otherwise.
class bromwelPracticeMuerte final : public ReaparicionPractica {
public:
    Handle<SceneObject> bromwelPractice;

    bromwelPracticeMuerte() : ReaparicionPractica("bromwelPractice") {}
    void onFirstFrame() override { buscar(bromwelPractice); }

    static void describe(Describe<bromwelPracticeMuerte>& d) {
        d.field("bromwelPractice", &bromwelPracticeMuerte::bromwelPractice)
            .field("misCoordenadas", static_cast<Vec3 bromwelPracticeMuerte::*>(
                                         &bromwelPracticeMuerte::misCoordenadas))
            .field("instanciar",
                   static_cast<bool bromwelPracticeMuerte::*>(&bromwelPracticeMuerte::instanciar));
    }
};

}  // namespace mx
