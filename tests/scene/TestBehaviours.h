// Behaviours used only by the scene tests: one of every field type, operations of every
// argument kind, and a scene switch on a sequence and a named timer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/protocols/Brisko.h"
#include "core/ui/Widgets.h"

namespace mx::test {

enum class Modo { Quieto, Andando, Corriendo };

/// Holds a field of every type the scene format knows; logs what its operations receive.
class pruebaCampos final : public Behaviour {
public:
    int cuenta = 3;
    float velocidad = 1.5f;
    bool activo = true;
    std::string mensaje = "hola";
    Vec2 destino{1, 2};
    Vec3 punto{0, 0, 0};
    Color color;
    Modo modo = Modo::Quieto;
    LayerSet mascara;
    Handle<SceneObject> objetivo;
    Handle<Text> etiqueta;
    TemplateRef plantilla;
    ClipRef sonido;
    SpriteRef imagen;
    std::shared_ptr<Brisko> DatosJugador;
    std::vector<Handle<SceneObject>> puntos;
    std::vector<int> valores;
    std::vector<UiBinding> alTerminar;

    void onLoad() override;
    void Sumar(int n);
    void Ajustar(float v);
    void Decir(std::string texto);
    void Marcar(bool on);
    void Copiar();
    void Nada();
    static void describe(Describe<pruebaCampos>& d);
};

/// Logs what the virtual input reports each frame, and the network when it changes.
class pruebaEntrada final : public Behaviour {
public:
    void onFrame() override;
    static void describe(Describe<pruebaEntrada>& d);

private:
    float lastAxis_ = 0, lastStdAxis_ = 0;
    int lastNet_ = -1;
};

/// Starts "Esperar" at start: after `espera` seconds it loads the scene `destino`. A named
/// timer "Avisar" logs "aviso" after half the wait.
class cambioEscena final : public Behaviour {
public:
    float espera = 0.5f;
    std::string destino;
    void onFirstFrame() override;
    Sequence Esperar();
    void Avisar();
    static void describe(Describe<cambioEscena>& d);
};

/// Registers the three in the global registry (idempotent).
void registerTestBehaviours();

/// The test data folder (tests/scene/data).
std::string dataRoot();

}  // namespace mx::test
