// The services subsystem's behaviours, as scene data and --list-behaviours know them.
#include "services/ServicesBehaviours.h"

#include "core/object/Registry.h"
#include "services/ShareImageCanvas.h"
#include "services/checkInternet.h"
#include "services/checkInternetBasico.h"
#include "services/checkInternetUpdate.h"
#include "services/correoPrueba.h"
#include "services/gestionCanvasShare.h"
#include "services/gestionExtraLife.h"
#include "services/gestorCompartir.h"
#include "services/mostrarEmail.h"
#include "services/mostrarPublicidad.h"
#include "services/publicidad.h"
#include "services/urlManager.h"

namespace mx {

// Binds twelve behaviour classes of the subsystem to text names, each spelled exactly like its
// class, in the registry the caller passes in. The string is what ties a name in scene data to a
// C++ type, so renaming a class means deciding whether its string, and the scenes that use it,
// change too. A further behaviour needs its header included above and its own add call.
void registerServicesBehaviours(ComponentRegistry& r) {
    r.add<publicidad>("publicidad");
    r.add<mostrarPublicidad>("mostrarPublicidad");
    r.add<gestorCompartir>("gestorCompartir");
    r.add<ShareImageCanvas>("ShareImageCanvas");
    r.add<gestionCanvasShare>("gestionCanvasShare");
    r.add<urlManager>("urlManager");
    r.add<mostrarEmail>("mostrarEmail");
    r.add<correoPrueba>("correoPrueba");
    r.add<checkInternet>("checkInternet");
    r.add<checkInternetBasico>("checkInternetBasico");
    r.add<checkInternetUpdate>("checkInternetUpdate");
    r.add<gestionExtraLife>("gestionExtraLife");
}

}  // namespace mx
