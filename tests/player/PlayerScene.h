// A scene built in code around the player: HUD canvas, second health bar, fade, shield, four
// spawn points, a shot template and a hazard that hurts the player by contact.
#pragma once

#include <memory>
#include <string>

#include "core/Engine.h"
#include "core/physics/Body.h"
#include "core/physics/BoxCollider.h"
#include "core/physics/CapsuleCollider.h"
#include "core/physics/Collider.h"
#include "player/controlJuego2d.h"
#include "player/jugadorEstado.h"
#include "services/publicidad.h"
#include "tests/support/Harness.h"
#include "world/fundido.h"
#include "world/peligroContacto.h"

namespace mx::test {

using Peligro = peligroContacto;

// The player starts at x 2 and the hazard waits at x 40, 38 units away, so no contact can begin
// until hazardOnPlayer(true) brings the hazard over.
inline const Vec3 kSpawn{2, 1, 0};
inline const Vec3 kFar{40, 0, 0};

/// Builds the scene into `e` (usable as a build-list entry); the pieces are found by name.
inline void buildPlayerScene(Engine& e) {
    // Registered before anything else because sonidosDamage and sonidosMuerte fetch these clips by
    // name further down.
    for (const char* name : {"golpe1", "golpe2", "muerte1", "muerte2"})
        e.assets().addClip({name, 0.5f});

    // Names and parents matter here: PlayerScene looks these objects up by path, such as
    // "CanvasHud/vidas/vidaLlena1", so renaming or moving one means changing its constructor too.
    SceneObject& hud = e.createObject("CanvasHud");
    SceneObject& boton = e.createObject("botonMagia", &hud);
    boton.add<Image>();
    boton.add<Button>();
    e.createObject("botonMagia_sprite", &boton).add<Image>();
    SceneObject& vidas = e.createObject("vidas", &hud);
    for (const char* name : {"vidaLlena1", "vidaLlena2", "vidaLlena3"})
        e.createObject(name, &vidas).add<Image>();
    SceneObject& puntos = e.createObject("PuntosBrisko", &hud);
    // The label has the same name as its parent, so it takes the full path
    // "CanvasHud/PuntosBrisko/PuntosBrisko" to reach it. Its starting text is no number, which
    // shows whether points have been drawn over it.
    e.createObject("PuntosBrisko", &puntos).add<Text>().text = "sin dibujar";
    e.createObject("salud", &hud).add<Image>();
    // A root of its own, not a child of the HUD, so it needs its own entry in the list of trees
    // loaded at the end.
    SceneObject& saludDos = e.createObject("saludDos");
    saludDos.add<Image>();

    SceneObject& fade = e.createObject("fundido");
    fade.add<Image>().setColor({0, 0, 0, 0});
    fade.add<fundido>();

    // A template, not a scene object: it is left out of the trees loaded at the end and is reached
    // through control.prefabDisparo.
    SceneObject& shot = e.createTemplate("rabano");
    shot.setTag("rabano");

    SceneObject& player = e.createObject("Player");
    player.setTag("Player");
    player.transform().setPosition(kSpawn);
    auto& body = player.add<Body>();
    // The scene has no floor, so with gravity on the player would fall away from kSpawn during a
    // test.
    body.setGravityScale(0);
    body.setFixedRotation(true);
    player.add<CapsuleCollider>();
    player.add<Animator>();
    player.add<AudioSource>();
    auto& control = player.add<controlJuego2d>();
    auto& estado = player.add<jugadorEstado>();
    player.add<publicidad>();
    SceneObject& escudo = e.createObject("miEscudo", &player);
    escudo.setActive(false);
    SceneObject& canvasJugador = e.createObject("canvasJugador", &player);
    SceneObject& mataVirus = e.createObject("mataVirus", &player);
    // The three arrays run in parallel and the loop counts to 4, so a new point needs an entry in
    // each. For i = 2, "disparadorTres" is placed at (0.5, -0.2) from the player and its transform
    // goes into control.disparadorTres.
    const char* points[] = {"disparador", "disparadorDos", "disparadorTres", "disparadorCuatro"};
    const Vec3 offsets[] = {{0.5f, 0.2f, 0}, {0.5f, 0.6f, 0}, {0.5f, -0.2f, 0}, {0.5f, -0.6f, 0}};
    Handle<Transform>* slots[] = {&control.disparador, &control.disparadorDos,
                                  &control.disparadorTres, &control.disparadorCuatro};
    for (int i = 0; i < 4; ++i) {
        SceneObject& p = e.createObject(points[i], &player);
        p.transform().setLocalPosition(offsets[i]);
        *slots[i] = p.transform().handle<Transform>();
    }
    control.prefabDisparo.object = shot.handle();
    control.ratioDisparo = 0.25f;
    control.canvasJugador = canvasJugador.handle();
    control.mataVirus = mataVirus.handle();

    // Components are wired by hand here, before loading, so that they find their references in
    // place when they start.
    estado.barraSaludDos = saludDos.get<Image>()->handle<Image>();
    estado.sonidosDamage = {e.assets().clip("golpe1"), e.assets().clip("golpe2")};
    estado.sonidosMuerte = {e.assets().clip("muerte1"), e.assets().clip("muerte2")};
    estado.DatosJugador = e.dataAssets().get<Brisko>();
    estado.canvasJugador = canvasJugador.handle();
    estado.valor = 2;
    estado.miEscudo = escudo.handle();

    SceneObject& hazard = e.createObject("peligro");
    hazard.setTag("enemigo");
    hazard.transform().setPosition(kFar);
    // As a sensor the hazard reports the overlap without pushing the player out of the way.
    hazard.add<BoxCollider>().setSensor(true);
    hazard.add<Peligro>();

    // Loading comes last because it already runs component code, which may read the fields set
    // above. Each root brings its children with it.
    for (SceneObject* root : {&hud, &saludDos, &fade, &player, &hazard}) e.loadTree(*root);
}

/// Handy pointers into a built player scene.
struct PlayerScene {
    // These are references and raw pointers into the engine's scene, so they must not be used once
    // those objects are destroyed; only record shares ownership.
    Engine& e;
    // Members are initialised in declaration order, so player must stay above the components taken
    // from it, and hazard above peligro.
    SceneObject& player;
    jugadorEstado& estado;
    controlJuego2d& control;
    publicidad& ads;
    Animator& anim;
    AudioSource& audio;
    Body& body;
    CapsuleCollider& hit;
    SceneObject& escudo;
    SceneObject& hazard;
    Peligro& peligro;
    Image& salud;
    Image& saludDos;
    // Pointers because C++ has no arrays of references; their order is the order of the digits in
    // icons().
    Image* vidas[3];
    Text& puntos;
    Image& overlay;
    fundido& fade;
    std::shared_ptr<Brisko> record;

    // Needs a scene already built by buildPlayerScene: each lookup is dereferenced at once,
    // without a check.
    explicit PlayerScene(Engine& engine)
        : e(engine),
          player(*e.find("Player")),
          estado(*player.get<jugadorEstado>()),
          control(*player.get<controlJuego2d>()),
          ads(*player.get<publicidad>()),
          anim(*player.get<Animator>()),
          audio(*player.get<AudioSource>()),
          body(*player.get<Body>()),
          hit(*player.get<CapsuleCollider>()),
          escudo(player.transform().find("miEscudo")->object()),
          hazard(*e.find("peligro")),
          peligro(*hazard.get<Peligro>()),
          salud(*e.find("CanvasHud/salud")->get<Image>()),
          saludDos(*e.find("saludDos")->get<Image>()),
          vidas{e.find("CanvasHud/vidas/vidaLlena1")->get<Image>(),
                e.find("CanvasHud/vidas/vidaLlena2")->get<Image>(),
                e.find("CanvasHud/vidas/vidaLlena3")->get<Image>()},
          puntos(*e.find("CanvasHud/PuntosBrisko/PuntosBrisko")->get<Text>()),
          overlay(*e.find("fundido")->get<Image>()),
          fade(*e.find("fundido")->get<fundido>()),
          record(e.dataAssets().get<Brisko>()) {}

    /// Which life icons show, as "110" for on, on, off.
    [[nodiscard]] std::string icons() const {
        std::string s;
        // Reads the active flag of the icon's object, so an icon made invisible in another way
        // would still count as '1'.
        for (Image* v : vidas) s += v->object().active() ? '1' : '0';
        return s;
    }
    /// Puts the hazard on the player (a contact begins at the next physics step) or far away.
    void hazardOnPlayer(bool on) {
        // The player's position is copied once, so the hazard does not follow if the player moves
        // afterwards.
        hazard.transform().setPosition(on ? player.transform().position() : kFar);
    }
};

/// Runs frames of `dt` until game time has reached `t`.
inline void runUntil(World& w, double t, float dt = 1.0f / 60.0f) {
    while (w.engine.clock().time + 1e-9 < t) w.engine.frame(dt);
}

}  // namespace mx::test
