// Viruses built in code next to the player scene: body, capsule, animator, audio, the
// "bromwelDania" hit area and, for the mutated kind, the health-bar canvas; pickup templates
// that count their copies by name.
#pragma once

#include <string>

#include "core/Engine.h"
#include "core/physics/Body.h"
#include "core/physics/CapsuleCollider.h"
#include "enemies/bromwelComportamiento.h"
#include "enemies/bromwelDania.h"
#include "enemies/virusMutadoComportamiento.h"
#include "tests/player/PlayerScene.h"

namespace mx::test {

/// Pickup templates "moneda", "salud" and "cerveza" (empty objects: only their copies count).
inline void addPickupTemplates(Engine& e) {
    for (const char* name : {"moneda", "salud", "cerveza"})
        if (!e.findTemplate(name)) e.createTemplate(name);
    for (const char* name : {"boom1", "boom2", "boom3"}) e.assets().addClip({name, 0.6f});
}

inline TemplateRef templ(Engine& e, const char* name) { return {e.findTemplate(name)->handle()}; }

/// Live copies of a template, by name.
inline int copiesOf(Engine& e, const std::string& name) {
    int n = 0;
    for (SceneObject* o : e.liveObjects())
        if (o->name() == name && !o->transform().parent()) ++n;
    return n;
}

/// The parts every virus shares; the behaviour V is added by the callers below.
template <class V>
V& makeVirus(Engine& e, const char* name, const char* tag, Vec3 at) {
    addPickupTemplates(e);
    SceneObject& v = e.createObject(name);
    v.setTag(tag);
    v.transform().setPosition(at);
    Body& b = v.add<Body>();
    b.setGravityScale(0);
    b.setMass(1);
    v.add<CapsuleCollider>().setSensor(true);
    v.add<Animator>();
    V& virus = v.add<V>();
    SceneObject& area = e.createObject("bromwelDania", &v);
    CapsuleCollider& c = area.add<CapsuleCollider>();
    c.setSensor(true);
    c.setSize({0.8f, 0.9f});
    area.add<bromwelDania>().damage = 10;
    virus.bromwelDana = area.handle();
    virus.DatosJugador = e.dataAssets().get<Brisko>();
    virus.sonidoDamage = {e.assets().clip("boom1"), e.assets().clip("boom2"),
                          e.assets().clip("boom3")};
    virus.itemMoneda = templ(e, "moneda");
    virus.itemSalud = templ(e, "salud");
    virus.itemPowerUp = templ(e, "cerveza");
    return virus;
}

inline bromwelComportamiento& makeNormalVirus(Engine& e, Vec3 at = {10, 0, 0}) {
    auto& v = makeVirus<bromwelComportamiento>(e, "bromwel", "enemigo", at);
    e.loadTree(v.object());
    return v;
}

inline virusMutadoComportamiento& makeMutatedVirus(Engine& e, Vec3 at = {10, 0, 0}) {
    auto& v = makeVirus<virusMutadoComportamiento>(e, "virusMutado", "enemigoDos", at);
    SceneObject& canvas = e.createObject("canvasVirusMutado", &v.object());
    SceneObject& bar = e.createObject("barraSalud", &canvas);
    v.barraSalud = bar.add<Image>().handle<Image>();
    v.canvasVirusMutado = canvas.handle();
    e.loadTree(v.object());
    return v;
}

}  // namespace mx::test
