// A scene built in code around the player: HUD canvas, second health bar, fade, shield, four
// spawn points, a shot template and a hazard that hurts the player by contact.
#pragma once

#include <memory>
#include <string>

#include "core/Engine.h"
#include "core/physics/BoxCollider2D.h"
#include "core/physics/CapsuleCollider2D.h"
#include "core/physics/Collider2D.h"
#include "core/physics/Rigidbody2D.h"
#include "player/controlJuego2d.h"
#include "player/jugadorEstado.h"
#include "services/publicidad.h"
#include "tests/support/Harness.h"
#include "world/fundido.h"
#include "world/peligroContacto.h"

namespace mx::test {

using Peligro = peligroContacto;

inline const Vec3 kSpawn{2, 1, 0};
inline const Vec3 kFar{40, 0, 0};

/// Builds the scene into `e` (usable as a build-list entry); the pieces are found by name.
inline void buildPlayerScene(Engine& e) {
    for (const char* name : {"golpe1", "golpe2", "muerte1", "muerte2"})
        e.assets().addClip({name, 0.5f});

    GameObject& hud = e.createObject("CanvasHud");
    GameObject& boton = e.createObject("botonMagia", &hud);
    boton.addComponent<Image>();
    boton.addComponent<Button>();
    e.createObject("botonMagia_sprite", &boton).addComponent<Image>();
    GameObject& vidas = e.createObject("vidas", &hud);
    for (const char* name : {"vidaLlena1", "vidaLlena2", "vidaLlena3"})
        e.createObject(name, &vidas).addComponent<Image>();
    GameObject& puntos = e.createObject("PuntosBrisko", &hud);
    e.createObject("PuntosBrisko", &puntos).addComponent<Text>().text = "sin dibujar";
    e.createObject("salud", &hud).addComponent<Image>();
    GameObject& saludDos = e.createObject("saludDos");
    saludDos.addComponent<Image>();

    GameObject& fade = e.createObject("fundido");
    fade.addComponent<Image>().setColor({0, 0, 0, 0});
    fade.addComponent<fundido>();

    GameObject& shot = e.createTemplate("rabano");
    shot.setTag("rabano");

    GameObject& player = e.createObject("Player");
    player.setTag("Player");
    player.transform().setPosition(kSpawn);
    auto& body = player.addComponent<Rigidbody2D>();
    body.setGravityScale(0);
    body.setFreezeRotation(true);
    player.addComponent<CapsuleCollider2D>();
    player.addComponent<Animator>();
    player.addComponent<AudioSource>();
    auto& control = player.addComponent<controlJuego2d>();
    auto& estado = player.addComponent<jugadorEstado>();
    player.addComponent<publicidad>();
    GameObject& escudo = e.createObject("miEscudo", &player);
    escudo.setActive(false);
    GameObject& canvasJugador = e.createObject("canvasJugador", &player);
    GameObject& mataVirus = e.createObject("mataVirus", &player);
    const char* points[] = {"disparador", "disparadorDos", "disparadorTres", "disparadorCuatro"};
    const Vec3 offsets[] = {{0.5f, 0.2f, 0}, {0.5f, 0.6f, 0}, {0.5f, -0.2f, 0}, {0.5f, -0.6f, 0}};
    Handle<Transform>* slots[] = {&control.disparador, &control.disparadorDos,
                                  &control.disparadorTres, &control.disparadorCuatro};
    for (int i = 0; i < 4; ++i) {
        GameObject& p = e.createObject(points[i], &player);
        p.transform().setLocalPosition(offsets[i]);
        *slots[i] = p.transform().handle<Transform>();
    }
    control.prefabDisparo.object = shot.handle();
    control.ratioDisparo = 0.25f;
    control.canvasJugador = canvasJugador.handle();
    control.mataVirus = mataVirus.handle();

    estado.barraSaludDos = saludDos.getComponent<Image>()->handle<Image>();
    estado.sonidosDamage = {e.assets().clip("golpe1"), e.assets().clip("golpe2")};
    estado.sonidosMuerte = {e.assets().clip("muerte1"), e.assets().clip("muerte2")};
    estado.DatosJugador = e.dataAssets().get<Brisko>();
    estado.canvasJugador = canvasJugador.handle();
    estado.valor = 2;
    estado.miEscudo = escudo.handle();

    GameObject& hazard = e.createObject("peligro");
    hazard.setTag("enemigo");
    hazard.transform().setPosition(kFar);
    hazard.addComponent<BoxCollider2D>().setTrigger(true);
    hazard.addComponent<Peligro>();

    for (GameObject* root : {&hud, &saludDos, &fade, &player, &hazard}) e.awakeTree(*root);
}

/// Handy pointers into a built player scene.
struct PlayerScene {
    Engine& e;
    GameObject& player;
    jugadorEstado& estado;
    controlJuego2d& control;
    publicidad& ads;
    Animator& anim;
    AudioSource& audio;
    Rigidbody2D& body;
    CapsuleCollider2D& hit;
    GameObject& escudo;
    GameObject& hazard;
    Peligro& peligro;
    Image& salud;
    Image& saludDos;
    Image* vidas[3];
    Text& puntos;
    Image& overlay;
    fundido& fade;
    std::shared_ptr<Brisko> record;

    explicit PlayerScene(Engine& engine)
        : e(engine),
          player(*e.find("Player")),
          estado(*player.getComponent<jugadorEstado>()),
          control(*player.getComponent<controlJuego2d>()),
          ads(*player.getComponent<publicidad>()),
          anim(*player.getComponent<Animator>()),
          audio(*player.getComponent<AudioSource>()),
          body(*player.getComponent<Rigidbody2D>()),
          hit(*player.getComponent<CapsuleCollider2D>()),
          escudo(player.transform().find("miEscudo")->gameObject()),
          hazard(*e.find("peligro")),
          peligro(*hazard.getComponent<Peligro>()),
          salud(*e.find("CanvasHud/salud")->getComponent<Image>()),
          saludDos(*e.find("saludDos")->getComponent<Image>()),
          vidas{e.find("CanvasHud/vidas/vidaLlena1")->getComponent<Image>(),
                e.find("CanvasHud/vidas/vidaLlena2")->getComponent<Image>(),
                e.find("CanvasHud/vidas/vidaLlena3")->getComponent<Image>()},
          puntos(*e.find("CanvasHud/PuntosBrisko/PuntosBrisko")->getComponent<Text>()),
          overlay(*e.find("fundido")->getComponent<Image>()),
          fade(*e.find("fundido")->getComponent<fundido>()),
          record(e.dataAssets().get<Brisko>()) {}

    /// Which life icons show, as "110" for on, on, off.
    [[nodiscard]] std::string icons() const {
        std::string s;
        for (Image* v : vidas) s += v->gameObject().activeSelf() ? '1' : '0';
        return s;
    }
    /// Puts the hazard on the player (a contact begins at the next physics step) or far away.
    void hazardOnPlayer(bool on) {
        hazard.transform().setPosition(on ? player.transform().position() : kFar);
    }
};

/// Runs frames of `dt` until game time has reached `t`.
inline void runUntil(World& w, double t, float dt = 1.0f / 60.0f) {
    while (w.engine.clock().time + 1e-9 < t) w.engine.frame(dt);
}

}  // namespace mx::test
