// The camera rig's noise component.
#include "core/media/CameraNoise.h"

#include "core/object/Registry.h"

namespace mx {

void CameraNoise::describe(Describe<CameraNoise>& d) {
    d.field("amplitudeGain", &CameraNoise::amplitudeGain)
        .field("frequencyGain", &CameraNoise::frequencyGain);
}

}  // namespace mx
