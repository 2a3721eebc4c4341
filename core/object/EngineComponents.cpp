// The list of engine components known to scene data.
#include "core/object/EngineComponents.h"

#include "core/media/Animator.h"
#include "core/media/AudioSource.h"
#include "core/media/Camera.h"
#include "core/media/CameraFollow.h"
#include "core/media/CameraNoise.h"
#include "core/media/ParticleSystem.h"
#include "core/media/PostProcessing.h"
#include "core/object/Registry.h"
#include "core/physics/PathFollower.h"
#include "core/render/ParallaxLayer.h"
#include "core/ui/CountUp.h"
#include "core/ui/Pulse.h"
#include "core/ui/Widgets.h"

namespace mx {

// Declared by hand instead of through a header, so the signature here must match the definition
// exactly or the program fails to link.
void registerPhysicsComponents(ComponentRegistry& registry);

// The text beside each type is the name that scene data and dumps know it by, so changing one
// breaks data that uses it. Handle fields depend on this list too: their type name reads
// "component:Image" once Image is in the global registry and plain "component" before that.
void registerEngineComponents(ComponentRegistry& r) {
    r.add<Animator>("Animator");
    r.add<AudioSource>("AudioSource");
    r.add<Image>("Image");
    r.add<Button>("Button");
    r.add<Slider>("Slider");
    r.add<Text>("Text");
    r.add<InputField>("InputField");
    r.add<RawImage>("RawImage");
    r.add<CountUp>("CountUp");
    r.add<Pulse>("Pulse");
    r.add<SpriteRenderer>("SpriteRenderer");
    r.add<ParallaxLayer>("ParallaxLayer");
    r.add<PostProcessVolume>("PostProcessVolume");
    r.add<ChromaticAberration>("ChromaticAberration");
    r.add<ColorGrading>("ColorGrading");
    r.add<LensDistortion>("LensDistortion");
    r.add<Vignette>("Vignette");
    r.add<Camera>("Camera");
    r.add<CameraFollow>("CameraFollow");
    r.add<ParticleSystem>("ParticleSystem");
    r.add<CameraNoise>("CameraNoise");
    registerPhysicsComponents(r);
    r.add<PathFollower>("PathFollower");
}

}  // namespace mx
