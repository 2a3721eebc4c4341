// The player state: health, lives, the HUD that shows them and the points, damage, death,
// respawn with a short shield, the advert after a respawn and the switch to game over.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/media/Animator.h"
#include "core/media/AudioSource.h"
#include "core/media/ClipChoice.h"
#include "core/object/Behaviour.h"
#include "core/object/Registry.h"
#include "core/protocols/Brisko.h"
#include "core/protocols/Damage.h"
#include "core/protocols/Points.h"
#include "core/ui/Widgets.h"

namespace mx {

class publicidad;

/// Sits on the player object (tag "Player") next to controlJuego2d, publicidad, an animator, an
/// audio source, a rigid body and a capsule collider. Everything else reaches it through
/// `instacia`.
///
/// Hooks: onLoad() claims `instacia` (a second player in the scene destroys its own object and
/// does nothing else: one loaded with the scene is gone before the scene's first frame, a later
/// arrival at the end of its frame); onFirstFrame() finds the HUD below "CanvasHud",
/// switches the hit area off for 3 s and draws lives and points. Sequences belong to this
/// behaviour: they end when the player object is made inactive or destroyed.
class jugadorEstado final : public Behaviour, public Damageable, public PointsHolder {
public:
    /// The scene's player state; empty once its object is gone.
    static inline Handle<jugadorEstado> instacia;

    Vec3 puntoRespawn{0, 0, 0};
    Handle<Image> barraSalud;
    Handle<Image> barraSaludDos;
    std::vector<ClipRef> sonidosDamage;
    std::vector<ClipRef> sonidosMuerte;
    std::int32_t damageActual = 0;
    std::int32_t muerteActual = 0;
    Handle<AudioSource> miAudio;
    Handle<Animator> miAnimator;
    Handle<Image> vida1;
    Handle<Image> vida2;
    Handle<Image> vida3;
    std::shared_ptr<Brisko> DatosJugador;
    Handle<Text> textoPuntos;
    std::int32_t saludStart = 100;
    /// Set to saludStart before the first frame; 100 until then.
    std::int32_t salud = 100;
    Handle<SceneObject> canvasJugador;
    std::int32_t vidas = 3;
    std::int32_t puntos = 0;
    bool tiempoEsActivo = true;
    Handle<Image> botonMagia_Image;
    Handle<Button> botonMagia_Button;
    Handle<Image> botonMagia_Cerveza;
    /// Seconds the respawn shield stays shown.
    float valor = 0;
    Handle<SceneObject> miEscudo;
    Handle<publicidad> scriptPublicidad;

    void onLoad() override;
    void onFirstFrame() override;

    /// Takes `damage` off the health (no lower bound), redraws the bar; at 0 or less, Muerte().
    /// Nothing stops a call while dead: the disabled hit area is the only shield.
    void RecibeDamage(int damage) override;
    /// A life is lost: controller and hit area off, then Respawn (lives left) or the game-over
    /// fade with "gameOver" loaded 2 s later.
    void Muerte();
    /// Both health bars show salud / 100.
    void RedibujarBarra();
    /// Life icons on for each life left (3, 2, 1, none).
    void RedibujarVidas();
    /// Clamps counter and record at 0, shows the counter, then realigns it with the record;
    /// logs the device's reachability.
    void RedibujarMonedas();
    /// The magic button's image, button and beer picture on (a beer) or off (magic used).
    void ActivarBotonMagia();
    void DesactivarBotonMagia();

    // Points protocol.
    std::int32_t& pointsCounter() override { return puntos; }
    void redrawPoints() override { RedibujarMonedas(); }

    static void describe(Describe<jugadorEstado>& d);

private:
    void GameOver();
    void RestaurarOcultar();

    /// Wait 3 s, then the hit area on.
    Sequence ActivarCollider();
    /// Damage and death sound: a random clip, never the one the source holds now (re-picked
    /// through a fresh start of the same sequence).
    Sequence EligeDamage();
    Sequence EligeMuerte();
    /// Game-over path: next frame, the fade starts.
    Sequence Muertecilla();
    /// 1.5 s, fade, wait while it darkens and holds, then back at the respawn point with full
    /// health, controller, shield, hit area and an interstitial request.
    Sequence Respawn();
    /// 0.5 s after a respawn, health back at 100 once more.
    Sequence AsegurarVida();
    /// Shield shown for `valor` seconds.
    Sequence ActivarMiEscudo();

    void setHitArea(bool on);
    void setController(bool on);

    bool duplicado_ = false;  // a second player of the scene, waiting for removal
    ClipChoice eligeDamage_;  // re-picks of the damage sound
    ClipChoice eligeMuerte_;  // re-picks of the death sound
};

}  // namespace mx
