// A level's goal: the zone at its end that leads on, once the player holds the points the level
// asks for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/protocols/Brisko.h"

namespace mx {

/// Sits on an object with a sensor collider. A collider tagged "Player" entering while the
/// record holds at least `puntosNecesarios` points makes `activar` active (when set) and loads
/// the scene named `escena` (when not empty); with fewer points it shows `aviso` (a sign that
/// says how many points the way on needs) for `tiempoAviso` s instead, and the player may come
/// back later, or earn them while standing in it. The points asked for are the level select's
/// threshold of the next level, so that a finished level always shows its successor open in the
/// menu. Each entry is judged afresh; once the way on is taken, further entries do nothing.
class metaNivel final : public Behaviour {
public:
    std::string escena;
    std::int32_t puntosNecesarios = 0;
    std::shared_ptr<Brisko> DatosJugador;
    Handle<SceneObject> activar;
    Handle<SceneObject> aviso;
    float tiempoAviso = 3;
    bool alcanzada = false;  ///< set by the behaviour: the way on was taken

    void onFirstFrame() override;
    void onAreaEnter(Collider& other) override;
    void onAreaStay(Collider& other) override;
    /// Hides the sign (its own named timer).
    void OcultarAviso();

    static void describe(Describe<metaNivel>& d);

private:
    [[nodiscard]] bool bastan() const;  ///< the record holds the points asked for
    void tomar();                       ///< takes the way on
};

}  // namespace mx
