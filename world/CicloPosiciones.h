// What the three position cyclers share: ten position markers, the player record and nine
// thresholds; every frame the marker of the points' band is shown.
#pragma once

#include <cstdint>
#include <memory>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/protocols/Brisko.h"
#include "world/bandasPuntos.h"

namespace mx {

/// Base of gestorPosiciones, misPosiciones and miGestorPosiciones. Before the first frame
/// hides `posicion1` to `posicion9` and shows `posicion10`; every frame shows the marker of
/// the band the record's points lie in (as gestorNiveles does once), `posicion10` for the
/// fewest points, `posicion1` for the most. The shown marker follows the points with at most
/// a frame's delay, up and down.
class CicloPosiciones : public Behaviour {
public:
    Handle<SceneObject> posicion1, posicion2, posicion3, posicion4, posicion5, posicion6, posicion7,
        posicion8, posicion9, posicion10;
    std::shared_ptr<Brisko> DatosJugador;
    std::int32_t valor1 = 0, valor2 = 0, valor3 = 0, valor4 = 0, valor5 = 0, valor6 = 0, valor7 = 0,
                 valor8 = 0, valor9 = 0;

    void onFirstFrame() override;
    void onFrame() override;

protected:
    /// Called right after the marker of `band` was shown, before the others are hidden.
    virtual void alMostrar(int /*band*/) {}

    /// The twenty shared fields, in their order.
    template <class T>
    static void describeComun(Describe<T>& d);

private:
    [[nodiscard]] ObjetosBandas marcadores() const;
};

template <class T>
void CicloPosiciones::describeComun(Describe<T>& d) {
    using H = Handle<SceneObject>;
    d.template field<H>("posicion1", &T::posicion1)
        .template field<H>("posicion2", &T::posicion2)
        .template field<H>("posicion3", &T::posicion3)
        .template field<H>("posicion4", &T::posicion4)
        .template field<H>("posicion5", &T::posicion5)
        .template field<H>("posicion6", &T::posicion6)
        .template field<H>("posicion7", &T::posicion7)
        .template field<H>("posicion8", &T::posicion8)
        .template field<H>("posicion9", &T::posicion9)
        .template field<H>("posicion10", &T::posicion10)
        .template field<std::shared_ptr<Brisko>>("DatosJugador", &T::DatosJugador)
        .template field<std::int32_t>("valor1", &T::valor1)
        .template field<std::int32_t>("valor2", &T::valor2)
        .template field<std::int32_t>("valor3", &T::valor3)
        .template field<std::int32_t>("valor4", &T::valor4)
        .template field<std::int32_t>("valor5", &T::valor5)
        .template field<std::int32_t>("valor6", &T::valor6)
        .template field<std::int32_t>("valor7", &T::valor7)
        .template field<std::int32_t>("valor8", &T::valor8)
        .template field<std::int32_t>("valor9", &T::valor9);
}

}  // namespace mx
