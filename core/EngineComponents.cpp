// The list of engine components known to scene data.
#include "core/EngineComponents.h"

#include "core/Animator.h"
#include "core/AudioSource.h"
#include "core/Camera.h"
#include "core/CameraFollow.h"
#include "core/ParticleSystem.h"
#include "core/CameraNoise.h"
#include "core/PathFollower.h"
#include "core/PostProcessing.h"
#include "core/Registry.h"
#include "core/ui/Widgets.h"

namespace mx {

// Fills a component registry with the engine's types, each under a fixed text name, and hands the
// same registry on to the physics registration part way through. Handle fields look entries up by
// C++ type in the global registry to say which component they refer to.
void registerPhysicsComponents(ComponentRegistry& registry);

void registerEngineComponents(ComponentRegistry& r) {
    r.add<Animator>("Animator");
    r.add<AudioSource>("AudioSource");
    // The string shows up in field type names: once this is in the global registry, a
    // Handle<Image> field reports "component:Image".
    r.add<Image>("Image");
    r.add<Button>("Button");
    r.add<Slider>("Slider");
    r.add<Text>("Text");
    r.add<InputField>("InputField");
    r.add<RawImage>("RawImage");
    r.add<SpriteRenderer>("SpriteRenderer");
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
