// Bosses built in code next to the player scene: the shooting boss with its muzzle, bar, hit
// area and companion; the stick boss with its bar and hit area; a trench and its rebuilder.
#pragma once

#include "bosses/activarGumbar.h"
#include "bosses/activarTrinchera.h"
#include "bosses/gumbarDania.h"
#include "bosses/kortelComportamiento.h"
#include "bosses/kortelDania.h"
#include "bosses/miGumbarComportamiento.h"
#include "bosses/miTrinchera.h"
#include "core/physics/BoxCollider.h"
#include "tests/enemies/VirusScene.h"

namespace mx::test {

/// A health bar below `owner`: a canvas child with an Image.
inline Image& addBar(Engine& e, SceneObject& owner, Handle<SceneObject>& canvasField) {
    SceneObject& canvas = e.createObject("canvas", &owner);
    canvasField = canvas.handle();
    return e.createObject("barraSalud", &canvas).add<Image>();
}

/// The shooting boss at `at` (muzzle one unit above), its "bala" shot template (copies counted
/// by name) and its companion object "activarGumbar"; not woken yet (call wake()).
struct Gumbar {
    miGumbarComportamiento& boss;
    activarGumbar& companion;
    SceneObject& object() const { return boss.object(); }
    void wake(Engine& e) const {
        e.loadTree(boss.object());
        e.loadTree(companion.object());
    }
};

inline Gumbar makeGumbar(Engine& e, Vec3 at, int saludStart = 100) {
    addPickupTemplates(e);
    if (!e.findTemplate("bala")) e.createTemplate("bala");
    e.assets().addClip({"ataque", 0.3f});
    e.assets().addClip({"golpe", 0.3f});
    SceneObject& g = e.createObject("gumbar");
    g.setTag("enemigoTres");
    g.transform().setPosition(at);
    g.add<BoxCollider>().setSensor(true);
    g.add<Animator>();
    g.add<AudioSource>();
    auto& boss = g.add<miGumbarComportamiento>();
    e.createObject("disparador", &g).transform().setLocalPosition({0, 1, 0});
    boss.barraSalud = addBar(e, g, boss.canvasGumbar).handle<Image>();
    boss.saludStart = saludStart;
    boss.prefabDisparo = templ(e, "bala");
    boss.sonidoAtaque = e.assets().clip("ataque");
    boss.sonidoDamage = e.assets().clip("golpe");
    boss.itemMoneda = templ(e, "moneda");
    boss.itemSalud = templ(e, "salud");
    boss.DatosJugador = e.dataAssets().get<Brisko>();
    boss.porcentajeSoltar = 0;
    SceneObject& area = e.createObject("gumbarDania", &g);
    area.add<BoxCollider>().setSensor(true);
    area.add<gumbarDania>().damage = 15;
    SceneObject& c = e.createObject("activarGumbar");
    auto& companion = c.add<activarGumbar>();
    companion.gumbar = g.handle();
    companion.tiempoActivar = 2;
    boss.activarGumbar = c.handle();
    return {boss, companion};
}

/// The stick boss at `at`, with body, collider, bar and hit area; woken.
inline kortelComportamiento& makeKortel(Engine& e, Vec3 at) {
    addPickupTemplates(e);
    e.assets().addClip({"palo", 0.3f});
    SceneObject& k = e.createObject("kortel");
    k.setTag("enemigoDos");
    k.transform().setPosition(at);
    Body& b = k.add<Body>();
    b.setGravityScale(0);
    b.setMass(1);
    k.add<BoxCollider>().setSensor(true);
    k.add<Animator>();
    k.add<AudioSource>();
    auto& boss = k.add<kortelComportamiento>();
    boss.barraSalud = addBar(e, k, boss.canvasKortel).handle<Image>();
    boss.itemMoneda = templ(e, "moneda");
    boss.itemSalud = templ(e, "salud");
    boss.DatosJugador = e.dataAssets().get<Brisko>();
    SceneObject& area = e.createObject("kortelDania", &k);
    area.add<BoxCollider>().setSensor(true);
    area.add<AudioSource>();
    auto& hit = area.add<kortelDania>();
    hit.damage = 20;
    hit.kortel = k.handle();
    hit.sonidoAtaque = e.assets().clip("palo");
    e.loadTree(k);
    return boss;
}

/// A trench at `at` with its rebuilder "activarTrinchera" (tiempoActivar 3); woken.
inline miTrinchera& makeTrench(Engine& e, Vec3 at) {
    addPickupTemplates(e);
    e.assets().addClip({"caja", 0.2f});
    SceneObject& t = e.createObject("trinchera");
    t.setTag("trinchera");
    t.transform().setPosition(at);
    t.add<BoxCollider>();
    t.add<Animator>();
    t.add<AudioSource>();
    auto& trench = t.add<miTrinchera>();
    trench.sonidoCaja = e.assets().clip("caja");
    trench.itemMoneda = templ(e, "moneda");
    trench.itemSalud = templ(e, "salud");
    SceneObject& r = e.createObject("activarTrinchera");
    auto& rebuilder = r.add<activarTrinchera>();
    rebuilder.trinchera = t.handle();
    rebuilder.tiempoActivar = 3;
    trench.activarTrincheraGameObject = r.handle();
    e.loadTree(t);
    e.loadTree(r);
    return trench;
}

}  // namespace mx::test
