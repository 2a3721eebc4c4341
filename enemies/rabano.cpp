// The radish's contact and its routes by tag.
#include "enemies/rabano.h"

#include <string_view>

#include "core/Engine.h"
#include "core/physics/Body.h"
#include "core/physics/CapsuleCollider.h"
#include "core/protocols/Damage.h"

namespace mx {

namespace {
/// How the radish treats a tag: the behaviour that takes the hit (its damage route), which of
/// the two damages, whether the struck collider goes off first and whether it is pushed.
struct Ruta {
    std::string_view tag;
    std::string_view receptor;
    bool dos;
    bool apagarCapsula;
    bool empuje;
};
constexpr Ruta kRutas[] = {
    {"enemigo", "bromwelComportamiento", false, true, true},
    {"enemigoDos", "virusMutadoComportamiento", true, false, true},
    {"enemigoTres", "miGumbarComportamiento", false, false, true},
    {"trinchera", "miTrinchera", false, false, false},
};
}  // namespace

void rabano::onAreaEnter(Collider& other) {
    SceneObject& golpeado = other.object();
    if (golpeado.tag() == "Player") return;
    DestruirObjeto();
    estallar();
    for (const Ruta& r : kRutas) {
        if (golpeado.tag() != r.tag) continue;
        Damageable* receptor = DamageRoutes::global().find(golpeado, r.receptor);
        if (!receptor) return;
        if (r.apagarCapsula)
            if (CapsuleCollider* c = golpeado.get<CapsuleCollider>()) c->setEnabled(false);
        receptor->RecibeDamage(r.dos ? damageDos : damage);
        if (r.empuje && !golpeado.isDestroyed())
            if (Body* b = golpeado.get<Body>()) {
                const Vec3 dir = transform().right();
                b->applyImpulse(Vec2{dir.x, dir.y} * static_cast<float>(fuerzaEmpuje));
            }
        return;
    }
}

void rabano::describe(Describe<rabano>& d) {
    d.field("velocidad", static_cast<float rabano::*>(&rabano::velocidad))
        .field("damage", static_cast<int rabano::*>(&rabano::damage))
        .field("damageDos", &rabano::damageDos)
        .field("particulasImpacto", static_cast<TemplateRef rabano::*>(&rabano::particulasImpacto))
        .field("miRigidbody", static_cast<Handle<Body> rabano::*>(&rabano::miRigidbody))
        .field("fuerzaEmpuje", static_cast<int rabano::*>(&rabano::fuerzaEmpuje));
}

}  // namespace mx
