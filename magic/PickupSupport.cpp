// Sounds and points of the pickups.
#include "magic/PickupSupport.h"

#include "core/media/AudioSource.h"
#include "core/protocols/Points.h"
#include "player/jugadorEstado.h"

namespace mx {

// Gives the pickups their sound and points; a missing audio source or an unset clip just means
// silence, so callers need no checks.
void playOnPlayer(SceneObject& player, const ClipRef& clip) {
    if (AudioSource* a = player.get<AudioSource>(); a && clip) a->playOneShot(clip);
}

void awardPickupPoints(Brisko* record, std::int32_t amount) {
    awardPoints(jugadorEstado::instacia.get(), record, amount);
}

}  // namespace mx
