// The camera rig's noise component.
#include "core/CameraNoise.h"

#include "core/Registry.h"

namespace mx {

void CameraNoise::describe(Describe<CameraNoise>& d) {
    d.field("amplitudeGain", &CameraNoise::amplitudeGain)
        .field("frequencyGain", &CameraNoise::frequencyGain);
}

}  // namespace mx
