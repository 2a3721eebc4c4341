// The points protocol shared by every points awarder.
#include "core/protocols/Points.h"

#include "core/protocols/Brisko.h"

namespace mx {

void awardPoints(PointsHolder* holder, Brisko* record, std::int32_t amount) {
    if (holder) holder->pointsCounter() = wrapAdd(holder->pointsCounter(), amount);
    if (record) record->puntuacionJugador = wrapAdd(record->puntuacionJugador, amount);
    if (holder) holder->redrawPoints();
}

}  // namespace mx
