// The one place that calls each subsystem's registration list.
#include "game/Behaviours.h"

#include "bosses/BossBehaviours.h"
#include "core/object/EngineComponents.h"
#include "core/object/Registry.h"
#include "enemies/EnemyBehaviours.h"
#include "magic/MagicBehaviours.h"
#include "player/PlayerBehaviours.h"
#include "score/ScoreBehaviours.h"
#include "services/ServicesBehaviours.h"
#include "ui/UiBehaviours.h"
#include "world/WorldBehaviours.h"

namespace mx {

// Hands the same registry to each subsystem's list in turn, engine components first. A new
// behaviour belongs in its own subsystem's list; only a new subsystem needs a call here, and
// without that call its list is not run from here.
void registerAll(ComponentRegistry& registry) {
    registerEngineComponents(registry);
    registerPlayerBehaviours(registry);
    registerEnemyBehaviours(registry);
    registerBossBehaviours(registry);
    registerMagicBehaviours(registry);
    registerWorldBehaviours(registry);
    registerScoreBehaviours(registry);
    registerServicesBehaviours(registry);
    registerUiBehaviours(registry);
}

}  // namespace mx
