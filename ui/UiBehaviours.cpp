// The menus, interface and audio subsystem's behaviours, as scene data and --list-behaviours
// know them.
#include "ui/UiBehaviours.h"

#include "core/object/Registry.h"
#include "ui/MostrarOcultarGameObject.h"
#include "ui/botonManager.h"
#include "ui/clickMenu.h"
#include "ui/control_musicaEscena.h"
#include "ui/elCuadroTexto.h"
#include "ui/gestionImagen.h"
#include "ui/gestionMenu.h"
#include "ui/gestorMusica.h"
#include "ui/mostrarPanelPausa.h"
#include "ui/ocultandoBoton.h"
#include "ui/ocultandoBotones.h"
#include "ui/ocultarMostrarObjetos.h"
#include "ui/panelPausa.h"
#include "ui/pausa.h"
#include "ui/quitar.h"
#include "ui/restablecerBotones.h"
#include "ui/script_Idioma.h"
#include "ui/sonarAudio.h"
#include "ui/sonidoBoton.h"
#include "ui/sonidoPelusko.h"
#include "ui/sonidoTest.h"
#include "ui/tecladoPantalla.h"
#include "ui/textVolumenFx.h"

namespace mx {

// Ties each behaviour class of the subsystem to the name by which scene data refers to it. The
// registry is the caller's, and the function keeps no state of its own. A new behaviour needs its
// header included above and an entry here.
void registerUiBehaviours(ComponentRegistry& r) {
    // The name is a string separate from the type: renaming a class leaves scenes valid, while
    // changing the string means changing the scenes that use it.
    r.add<gestionMenu>("gestionMenu");
    r.add<pausa>("pausa");
    r.add<panelPausa>("panelPausa");
    // This one looks for a panelPausa on the copied template, so a level's pause panel relies on
    // both entries.
    r.add<mostrarPanelPausa>("mostrarPanelPausa");
    r.add<botonManager>("botonManager");
    r.add<quitar>("quitar");
    r.add<clickMenu>("clickMenu");
    r.add<tecladoPantalla>("tecladoPantalla");
    r.add<textVolumenFx>("textVolumenFx");
    r.add<gestorMusica>("gestorMusica");
    r.add<control_musicaEscena>("control_musicaEscena");
    r.add<sonarAudio>("sonarAudio");
    r.add<sonidoBoton>("sonidoBoton");
    r.add<sonidoTest>("sonidoTest");
    r.add<sonidoPelusko>("sonidoPelusko");
    r.add<ocultandoBoton>("ocultandoBoton");
    r.add<ocultandoBotones>("ocultandoBotones");
    // Its base CuadroTexto has no entry, being a plain struct whose fields elCuadroTexto describes
    // as its own.
    r.add<elCuadroTexto>("elCuadroTexto");
    r.add<restablecerBotones>("restablecerBotones");
    r.add<ocultarMostrarObjetos>("ocultarMostrarObjetos");
    r.add<MostrarOcultarGameObject>("MostrarOcultarGameObject");
    r.add<script_Idioma>("script_Idioma");
    r.add<gestionImagen>("gestionImagen");
}

}  // namespace mx
