// The contact screen's two panels: social links and e-mail, each with its button and sound.
#pragma once

#include "core/media/Assets.h"
#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// MostrarEmail() plays `botonMail` and shows `miEmail` and `botonDos` in place of `miPanel`
/// and `botonUno`; MostrarRedesSociales() plays `botonMailDos` and switches back; Volver()
/// only plays `volver`. Sounds are one-shots on this object's AudioSource (found on each press
/// and kept in `miAudio`).
class mostrarEmail final : public Behaviour {
public:
    Handle<SceneObject> miPanel;
    Handle<SceneObject> miEmail;
    Handle<SceneObject> botonUno;
    Handle<SceneObject> botonDos;
    Handle<AudioSource> miAudio;
    ClipRef botonMail;
    ClipRef botonMailDos;
    ClipRef volver;

    void MostrarEmail();
    void MostrarRedesSociales();
    void Volver();

    static void describe(Describe<mostrarEmail>& d);

private:
    void Sonar(const ClipRef& clip);
    void Mostrar(bool email);
};

}  // namespace mx
