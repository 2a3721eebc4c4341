// The scene tests' own behaviours.
#include "TestBehaviours.h"

#include "core/Engine.h"
#include "game/Behaviours.h"

namespace mx::test {

void pruebaCampos::onLoad() { log("despierta " + object().name() + " con " + mensaje); }
void pruebaCampos::Sumar(int n) {
    cuenta += n;
    // Logs the running total rather than the argument: from the initial 3, Sumar(4) logs "cuenta
    // 7".
    log("cuenta " + std::to_string(cuenta));
}
void pruebaCampos::Ajustar(float v) {
    velocidad = v;
    // std::to_string writes a float with six decimals, so 2.5 is logged as "velocidad 2.500000".
    log("velocidad " + std::to_string(v));
}
void pruebaCampos::Decir(std::string texto) { log("dice " + texto); }
// Leaves no log line; the effect can only be seen in the field activo.
void pruebaCampos::Marcar(bool on) { activo = on; }
void pruebaCampos::Copiar() {
    // When plantilla resolves to no object, get() gives null and the operation does nothing.
    if (SceneObject* t = plantilla.get()) engine().copy(*t, Vec3{5, 0, 0});
}
void pruebaCampos::Nada() { log("nada"); }

// Ties each member to the string that scene data and bindings use for it, such as "mensaje" in a
// scene's "fields". Renaming a string here breaks the scenes that mention it. The names given for
// modo stand in the order of Modo's enumerators, so a new enumerator needs its name at the same
// place.
void pruebaCampos::describe(Describe<pruebaCampos>& d) {
    d.field("cuenta", &pruebaCampos::cuenta)
        .field("velocidad", &pruebaCampos::velocidad)
        .field("activo", &pruebaCampos::activo)
        .field("mensaje", &pruebaCampos::mensaje)
        .field("destino", &pruebaCampos::destino)
        .field("punto", &pruebaCampos::punto)
        .field("color", &pruebaCampos::color)
        .enumField("modo", &pruebaCampos::modo, {"Quieto", "Andando", "Corriendo"})
        .field("mascara", &pruebaCampos::mascara)
        .field("objetivo", &pruebaCampos::objetivo)
        .field("etiqueta", &pruebaCampos::etiqueta)
        .field("plantilla", &pruebaCampos::plantilla)
        .field("sonido", &pruebaCampos::sonido)
        .field("imagen", &pruebaCampos::imagen)
        .field("DatosJugador", &pruebaCampos::DatosJugador)
        .field("puntos", &pruebaCampos::puntos)
        .field("valores", &pruebaCampos::valores)
        .field("alTerminar", &pruebaCampos::alTerminar)
        .op("Sumar", &pruebaCampos::Sumar)
        .op("Ajustar", &pruebaCampos::Ajustar)
        .op("Decir", &pruebaCampos::Decir)
        .op("Marcar", &pruebaCampos::Marcar)
        .op("Copiar", &pruebaCampos::Copiar)
        .op("Nada", &pruebaCampos::Nada);
}

void pruebaEntrada::onFrame() {
    Input& in = engine().input();
    const auto frame = std::to_string(engine().clock().frame);
    if (in.buttonDown("Fire1")) log("Fire1 baja en " + frame);
    if (in.buttonUp("Fire1")) log("Fire1 sube en " + frame);
    if (in.keyDown("escape")) log("escape en " + frame);
    // The exact comparison is intended: any change of value gives one line, and a steady axis
    // gives none. As lastAxis_ starts at 0, an axis at rest is not logged on the first frame.
    if (in.axis("Horizontal") != lastAxis_) {
        lastAxis_ = in.axis("Horizontal");
        log("Horizontal " + std::to_string(lastAxis_) + " en " + frame);
    }
    if (in.standardAxis("Vertical") != lastStdAxis_) {
        lastStdAxis_ = in.standardAxis("Vertical");
        log("Vertical estandar " + std::to_string(lastStdAxis_) + " en " + frame);
    }
    // lastNet_ starts at -1, so the first frame logs the network state too, unless its value is
    // itself -1; later frames log only a change.
    const int net = static_cast<int>(engine().platform().reachability());
    if (net != lastNet_) {
        lastNet_ = net;
        log("red " + std::to_string(net) + " en " + frame);
    }
}

void pruebaEntrada::describe(Describe<pruebaEntrada>&) {}

// Both are started by name, so the strings must match those given in describe. With espera at 0.5,
// "aviso" is due after 0.25 seconds and the scene change after 0.5.
void cambioEscena::onFirstFrame() {
    startTimer("Avisar", espera / 2);
    startSequence("Esperar");
}

// A coroutine: it is suspended at co_await while frames go on, then resumes to log and ask for the
// scene. The log line comes first, so it is written before the load is requested.
Sequence cambioEscena::Esperar() {
    co_await waitSeconds(espera);
    log("cambio a " + destino);
    engine().loadScene(destino);
}

void cambioEscena::Avisar() { log("aviso"); }

void cambioEscena::describe(Describe<cambioEscena>& d) {
    d.field("espera", &cambioEscena::espera)
        .field("destino", &cambioEscena::destino)
        .sequence("Esperar", &cambioEscena::Esperar)
        .timer("Avisar", &cambioEscena::Avisar);
}

// The game's own components are registered along with the three test ones, so a test scene can mix
// both kinds.
void registerTestBehaviours() {
    auto& r = ComponentRegistry::global();
    registerAll(r);
    r.add<pruebaCampos>("pruebaCampos");
    r.add<pruebaEntrada>("pruebaEntrada");
    r.add<cambioEscena>("cambioEscena");
}

std::string dataRoot() { return std::string(MX_DATA_DIR) + "/tests/scene/data"; }

}  // namespace mx::test
