// A guard that finishes off a virus whose capsule collider has been removed.
#pragma once

#include <cstdint>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Sits on a virus object. Every frame, when the object no longer has a capsule collider (a
/// disabled one still counts as present), the virus behaviour of kind `virusActual` takes 100
/// damage and the object is destroyed at the end of the frame.
///
/// A virus whose own death removed the collider is left to that death (its explosion, leap
/// and delayed removal): the guard acts only while the virus behaviour is there and has not
/// begun dying, so a death is never paid or cut short twice.
class seguroCollider final : public Behaviour {
public:
    enum class tipoVirus : std::int32_t { virusNormal = 0, virusMutado = 1 };

    tipoVirus virusActual = tipoVirus::virusNormal;

    void onFrame() override;

    static void describe(Describe<seguroCollider>& d);
};

}  // namespace mx
