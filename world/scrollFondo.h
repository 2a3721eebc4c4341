// The scrolling background: a raw image's texture window wanders the way the player moves.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/physics/Body.h"
#include "core/ui/Widgets.h"

namespace mx {

/// Sits on a full-screen RawImage whose texture repeats. Before the first frame it takes its
/// own raw image, the Body of the object tagged "Player" and the image's window into `uv`.
/// Every frame: with both on-screen axes exactly 0 and the player not falling faster than 2
/// units per second, nothing moves (`puedoMover` false); otherwise the window moves by frame
/// time × `velocidadScroll` along the direction of the player's velocity (not its speed:
/// walking and running scroll alike; no velocity, no scroll).
class scrollFondo final : public Behaviour {
public:
    static constexpr float kCaidaMinima = -2;

    /// Texture units per second.
    float velocidadScroll = 0;
    Handle<RawImage> materialActual;
    /// The texture window shown: x, y, width, height.
    glm::vec4 uv{0, 0, 1, 1};
    Handle<Body> rigidbodyJugador;
    /// Whether the background scrolled this frame.
    bool puedoMover = true;

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(Describe<scrollFondo>& d);
};

}  // namespace mx
