// The counting label.
#include "core/ui/CountUp.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"

namespace mx {

namespace {

std::string checkDuration(const CountUp& c) {
    // The finite test has to come first: NaN compares false with both bounds and would otherwise
    // pass as a valid duration.
    if (!std::isfinite(c.duration) || c.duration < 0 || c.duration > 60)
        return "duration must be from 0 to 60 seconds";
    return {};
}

}  // namespace

void CountUp::onActiveChanged(bool on) {
    // Every activation restarts the count from 0, since progress() measures from this moment.
    if (on) startedAt_ = engine().clock().realTime;
}

float CountUp::progress() const {
    // A duration of 0 returns here, so the division below never sees a zero divisor.
    if (!isLive() || duration <= 0) return 1;
    const double t = (engine().clock().realTime - startedAt_) / duration;
    return static_cast<float>(std::clamp(t, 0.0, 1.0));
}

std::string CountUp::shown(const std::string& text) const {
    const float u = progress();
    if (u >= 1) return text;
    const std::size_t digit = text.find_first_of("0123456789");
    if (digit == std::string::npos) return text;
    std::size_t end = digit;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    // More digits than a 64-bit number holds: no count, the text as it stands.
    if (end - digit > 18) return text;
    // A minus sign counts only when it touches the first digit.
    const std::size_t begin = digit > 0 && text[digit - 1] == '-' ? digit - 1 : digit;
    const long long value = std::stoll(text.substr(begin, end - begin));
    // Ease out: fast at first, slowing to the value.
    const double eased = 1 - std::pow(1 - static_cast<double>(u), 3);
    // The cast drops the fraction toward zero. For "-250 pts" at u = 0.5, eased is 1 - 0.125 =
    // 0.875, so -218.75 is drawn as "-218 pts".
    const auto now = static_cast<long long>(static_cast<double>(value) * eased);
    return text.substr(0, begin) + std::to_string(now) + text.substr(end);
}

void CountUp::describe(Describe<CountUp>& d) {
    d.field("duration", &CountUp::duration).check(&checkDuration);
}

}  // namespace mx
