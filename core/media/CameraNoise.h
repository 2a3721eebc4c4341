// The camera rig's noise: how hard and how fast a camera shakes.
#pragma once

#include "core/object/Component.h"

namespace mx {

template <class T>
class Describe;

/// Sits on a camera of the camera rig (the object a behaviour names as its camera). Game code
/// sets the two gains; 0 amplitude means a still camera. On the main camera the front end reads
/// the gains each frame and offsets its view by noise of that size and rate (CameraView, in
/// core/render/View.h); the state dump shows them.
class CameraNoise final : public Component {
public:
    /// Size of the shake, in world units at gain 1 (0: no shake).
    float amplitudeGain = 0;
    /// Rate of the shake, as a multiple of the noise's base rate.
    float frequencyGain = 1;

    static void describe(Describe<CameraNoise>& d);
};

}  // namespace mx
