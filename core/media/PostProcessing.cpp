// Registry descriptions of the post-processing volume and its effect settings.
#include "core/media/PostProcessing.h"

#include "core/object/Registry.h"

namespace mx {

// Names the settings of the volume and its four effects for the registry, each class listing its
// own members; a new setting must be added to its describe() as well to be registered.
void ChromaticAberration::describe(Describe<ChromaticAberration>& d) {
    d.field("intensity", &ChromaticAberration::intensity);
}

void ColorGrading::describe(Describe<ColorGrading>& d) {
    d.field("temperature", &ColorGrading::temperature).field("tint", &ColorGrading::tint);
}

void LensDistortion::describe(Describe<LensDistortion>& d) {
    d.field("intensity", &LensDistortion::intensity).field("scale", &LensDistortion::scale);
}

void Vignette::describe(Describe<Vignette>& d) {
    d.field("intensity", &Vignette::intensity)
        .field("smoothness", &Vignette::smoothness)
        .field("color", &Vignette::color);
}

// The effects are not fields of the volume: setting() finds them as components on the same object.
void PostProcessVolume::describe(Describe<PostProcessVolume>& d) {
    d.field("isGlobal", &PostProcessVolume::isGlobal)
        .field("weight", &PostProcessVolume::weight)
        .field("priority", &PostProcessVolume::priority);
}

}  // namespace mx
