// A number on a label that counts up: the label draws the first number in its text rising from
// 0 to its value, quickly at first and slowing to a stop, over `duration` seconds of real time
// from the moment the label comes on. Only the drawing counts: the Text keeps the text the game
// wrote, so what behaviours read, dumps and the trace is always the whole value.
#pragma once

#include <string>

#include "core/object/Component.h"
#include "core/object/Registry.h"

namespace mx {

class CountUp final : public Component {
public:
    /// Seconds the count takes; 0 draws the value at once.
    float duration = 1;

    /// `text` as drawn now: its first number (a run of digits, with a minus sign before it)
    /// replaced by the count so far, the rest as it stands. A text without a number, a count
    /// that has ended, or one not live, is `text` itself.
    [[nodiscard]] std::string shown(const std::string& text) const;
    /// The share of the count done now, 0 to 1 (1 once it has ended).
    [[nodiscard]] float progress() const;

    static void describe(Describe<CountUp>& d);

protected:
    void onActiveChanged(bool on) override;

private:
    double startedAt_ = 0;  // real time it came on
};

}  // namespace mx
