// The world subsystem's behaviours, as scene data and --list-behaviours know them.
#include "world/WorldBehaviours.h"

#include "core/object/Registry.h"
#include "world/CameraShake.h"
#include "world/cargaMenu.h"
#include "world/cargarEscenaPorNumero.h"
#include "world/control_postprocessing.h"
#include "world/fundido.h"
#include "world/fundidoDos.h"
#include "world/gestorNiveles.h"
#include "world/gestorPortales.h"
#include "world/gestorPosiciones.h"
#include "world/interruptorTutorial.h"
#include "world/levelManager.h"
#include "world/metaNivel.h"
#include "world/miGestorPosiciones.h"
#include "world/misPosiciones.h"
#include "world/peligroContacto.h"
#include "world/puntoControl.h"
#include "world/scrollFondo.h"
#include "world/teletransporte.h"
#include "world/teletransporteNuevo.h"
#include "world/tutorialScript.h"
#include "world/volverAlMenu.h"
#include "world/volverDesdeElFinal.h"

namespace mx {

// Ties each world behaviour's class to the name it is registered under. A new behaviour needs its
// include above and a line here.
void registerWorldBehaviours(ComponentRegistry& r) {
    // The string is separate from the class name, so renaming a class must leave it alone, or
    // scene data using the old name no longer finds it.
    r.add<fundido>("fundido");
    r.add<fundidoDos>("fundidoDos");
    r.add<peligroContacto>("peligroContacto");
    r.add<gestorPortales>("gestorPortales");
    r.add<teletransporte>("teletransporte");
    r.add<teletransporteNuevo>("teletransporteNuevo");
    // These three share the base CicloPosiciones, which is not registered itself: it has no
    // describe of its own, just describeComun for the derived classes.
    r.add<gestorPosiciones>("gestorPosiciones");
    r.add<misPosiciones>("misPosiciones");
    r.add<miGestorPosiciones>("miGestorPosiciones");
    r.add<gestorNiveles>("gestorNiveles");
    // Loads build index 1 from a timer, while the next one loads index 2 when its operation is
    // called.
    r.add<cargaMenu>("cargaMenu");
    r.add<cargarEscenaPorNumero>("cargarEscenaPorNumero");
    r.add<levelManager>("levelManager");
    r.add<volverAlMenu>("volverAlMenu");
    r.add<volverDesdeElFinal>("volverDesdeElFinal");
    r.add<interruptorTutorial>("interruptorTutorial");
    r.add<metaNivel>("metaNivel");
    r.add<puntoControl>("puntoControl");
    r.add<tutorialScript>("tutorialScript");
    r.add<control_postprocessing>("control_postprocessing");
    r.add<scrollFondo>("scrollFondo");
    // Has no fields or operations to describe; callers reach Shake through the class.
    r.add<CameraShake>("CameraShake");
}

}  // namespace mx
