// The pulsing glint.
#include "core/ui/Pulse.h"

#include <cmath>

#include "core/Engine.h"

namespace mx {

namespace {

std::string checkTimes(const Pulse& p) {
    const float values[] = {p.period, p.length, p.delay, p.restScale, p.peakScale, p.glow};
    // NaN passes any range test written as "below or above", so finiteness is settled before the
    // checks that follow.
    for (float v : values)
        if (!std::isfinite(v)) return "every field must be a finite number";
    // A length equal to the period is allowed: one swell then runs straight into the next with no
    // rest between.
    if (p.period <= 0 || p.length < 0 || p.length > p.period)
        return "period must be above 0 and length from 0 to the period";
    if (p.restScale < 0 || p.peakScale < 0 || p.restScale > 10 || p.peakScale > 10)
        return "restScale and peakScale must be from 0 to 10";
    if (p.glow < 0 || p.glow > 1) return "glow must be from 0 to 1";
    return {};
}

}  // namespace

void Pulse::onActiveChanged(bool on) {
    if (on) startedAt_ = engine().clock().realTime;
}

float Pulse::amount() const {
    if (!isLive() || length <= 0 || period <= 0) return 0;
    const double t = engine().clock().realTime - startedAt_ - delay;
    // Still inside the delay, before the first swell.
    if (t < 0) return 0;
    const double into = std::fmod(t, static_cast<double>(period));
    if (into >= length) return 0;
    // Half a sine wave, from 0 up to 1 and back. With the default period 2.4 and length 0.6, t =
    // 2.7 gives into = 0.3, half way through, so the amount is 1 and scale() reaches peakScale.
    return static_cast<float>(std::sin(3.14159265358979 * into / length));
}

void Pulse::describe(Describe<Pulse>& d) {
    d.field("period", &Pulse::period)
        .field("length", &Pulse::length)
        .field("delay", &Pulse::delay)
        .field("restScale", &Pulse::restScale)
        .field("peakScale", &Pulse::peakScale)
        .field("glow", &Pulse::glow)
        .check(&checkTimes);
}

}  // namespace mx
