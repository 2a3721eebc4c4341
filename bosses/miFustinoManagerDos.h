// The billboard character's eight milestone signs and the move to the final scene.
#pragma once

#include <memory>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/protocols/Brisko.h"

namespace mx {

/// Before its first frame it hides the eight signs and switches milestone 1 on. Every frame,
/// milestone N (1 to 8, in order) fires while its switch is on and the record holds at least
/// its points (2,000, 4,000 ... 14,000, then 15,000): its sign shows and a timer CasoN is
/// scheduled `tiempoOcultar` s later, again every frame until the first of them runs. CasoN
/// switches N off, hides its sign and switches N + 1 on, so the signs come one at a time;
/// Caso8 instead runs CargaNivel, which loads "04escenaFinal".
class miFustinoManagerDos final : public Behaviour {
public:
    static constexpr int kMilestones = 8;
    /// Points each milestone needs.
    static constexpr int kPuntos[kMilestones] = {2000,  4000,  6000,  8000,
                                                 10000, 12000, 14000, 15000};

    Handle<SceneObject> fustinoFlipa1, fustinoFlipa2, fustinoFlipa3, fustinoFlipa4, fustinoFlipa5,
        fustinoFlipa6, fustinoFlipa7, fustinoFlipa8;
    bool interruptorFustino1 = false, interruptorFustino2 = false, interruptorFustino3 = false,
         interruptorFustino4 = false, interruptorFustino5 = false, interruptorFustino6 = false,
         interruptorFustino7 = false, interruptorFustino8 = false;
    float tiempoOcultar = 0;
    std::shared_ptr<Brisko> DatosJugador;

    void onFirstFrame() override;
    void onFrame() override;

    void Caso1();
    void Caso2();
    void Caso3();
    void Caso4();
    void Caso5();
    void Caso6();
    void Caso7();
    void Caso8();
    void CargaNivel();

    static void describe(Describe<miFustinoManagerDos>& d);

private:
    [[nodiscard]] Handle<SceneObject>& sign(int n);
    [[nodiscard]] bool& interruptor(int n);
    /// The end of milestone n: its switch off, its sign hidden, the next switch on (or, after
    /// the eighth, the final scene).
    void caso(int n);
};

}  // namespace mx
