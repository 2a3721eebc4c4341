// The virus-killer magic on the player's shield: five seconds of shield, pictures and shake.
#pragma once

#include "core/media/Camera.h"
#include "core/media/CameraNoise.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "magic/Gmagias.h"

namespace mx {

/// Sits on the player's child "mataVirus" (tag "mataVirus", a sensor collider). Before its first
/// frame it hides its own object and the sixteen pictures. ActivarMataVirus (bound to the HUD's
/// magic button) uses the button up, switches the player's capsule collider off, sets the
/// controller's `velocidad` to 0, shows the shield, shakes `VirtualCamera` for `ShakeDuration`
/// seconds and starts the picture sequences and Finalizar: 5 s later the shield goes, the
/// capsule comes back and `velocidad` is 10. A mutated virus ("enemigoDos") entering the shield
/// gets Muerte(); others are left to their own handlers.
///
/// Finalizar also hides every picture: the shield going inactive ends the picture sequences, and
/// at a low frame rate picture 16's last step comes a frame after Finalizar's, so it would
/// otherwise stay on the screen for good.
class mataVirus_escudo final : public Behaviour,
                               public Gmagias,
                               public GmagiasSequences<mataVirus_escudo> {
public:
    Handle<SceneObject> botonMagia;
    float ShakeDuration = 0.3f;
    float ShakeAmplitude = 1.2f;
    float ShakeFrequency = 2;
    float ShakeElapsedTime = 0;
    /// The rig's camera; its object carries the CameraNoise. Empty means no shake.
    Handle<Camera> VirtualCamera;
    Handle<CameraNoise> virtualCameraNoise;
    Handle<SceneObject> jugador;

    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onAreaEnter(Collider& other) override;

    void ActivarMataVirus();

    static void describe(Describe<mataVirus_escudo>& d);

private:
    Sequence Finalizar();
    void setPlayer(bool collider, float velocidad);
};

}  // namespace mx
