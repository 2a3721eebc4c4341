// Background scroll by the player's direction.
#include "world/scrollFondo.h"

#include <cmath>

#include "core/Engine.h"
#include "shared/BehaviourSupport.h"

namespace mx {

// Shifts a background's texture window along the player's direction of movement. The first frame
// finds the image and the player's Body and copies the starting window into uv; onFrame() then
// adds to uv and writes it back, so uv is the running position.
void scrollFondo::onFirstFrame() {
    materialActual = handleOf(get<RawImage>());
    SceneObject* jugador = engine().findTagged("Player");
    rigidbodyJugador = handleOf(jugador ? jugador->get<Body>() : nullptr);
    if (const RawImage* r = materialActual.get())
        uv = r->textureWindow;
    else
        avisar(*this, "the object has no RawImage");
    if (!rigidbodyJugador)
        avisar(*this, jugador ? "the player '" + jugador->path() + "' has no Body"
                              : std::string("no active object tagged \"Player\""));
}

void scrollFondo::onFrame() {
    const Input& input = engine().input();
    const Body* body = rigidbodyJugador.get();
    // Without a Body the velocity is zero: held input still sets puedoMover, but the window stays
    // put.
    const Vec2 v = body ? body->velocity() : Vec2{0, 0};
    // Falling at exactly 2 units per second is not falling faster than 2: still.
    if (input.axis("Horizontal") == 0 && input.axis("Vertical") == 0 && v.y >= kCaidaMinima) {
        puedoMover = false;
        return;
    }
    puedoMover = true;
    // A velocity too small to have a direction counts as none.
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    // Dividing by the length keeps only the direction: velocity (3, 4) gives (0.6, 0.8). With
    // velocidadScroll 0.5 and a 0.02 s frame, paso is 0.01 and uv moves by (0.006, 0.008).
    const Vec2 dir = len > 1e-5f ? Vec2{v.x / len, v.y / len} : Vec2{0, 0};
    const float paso = frameDelta() * velocidadScroll;
    // Only x and y change; the width and height taken from the image are written back as they
    // were.
    uv.x += paso * dir.x;
    uv.y += paso * dir.y;
    if (RawImage* r = materialActual.get()) r->textureWindow = uv;
}

void scrollFondo::describe(Describe<scrollFondo>& d) {
    d.field("velocidadScroll", &scrollFondo::velocidadScroll)
        .field("materialActual", &scrollFondo::materialActual)
        .field("uv", &scrollFondo::uv)
        .field("rigidbodyJugador", &scrollFondo::rigidbodyJugador)
        .field("puedoMover", &scrollFondo::puedoMover);
}

}  // namespace mx
