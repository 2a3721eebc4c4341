// The points protocol: how every behaviour that awards or takes points changes the score.
#pragma once

#include <cstdint>

namespace mx {

struct Brisko;

/// Who shows the scene's points counter (the player state). Core knows nothing more of it.
class PointsHolder {
public:
    /// The counter the awarders add to.
    [[nodiscard]] virtual std::int32_t& pointsCounter() = 0;
    /// Shows the counter and realigns it with the record; called right after every change.
    virtual void redrawPoints() = 0;

protected:
    ~PointsHolder() = default;
};

/// a + b in 32 bits, wrapping around past the ends (never undefined behaviour).
[[nodiscard]] constexpr std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
    // Unsigned arithmetic wraps by definition; C++20 converts back modulo 2^32.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

/// Awards `amount` points (negative takes them): adds it to the holder's counter and to the
/// record's puntuacionJugador, both wrapping in 32 bits, then asks the holder to redraw. With no
/// holder (a scene without a player) the record still gets the points; with no record only the
/// counter does. Every behaviour that changes points goes through here.
void awardPoints(PointsHolder* holder, Brisko* record, std::int32_t amount);

}  // namespace mx
