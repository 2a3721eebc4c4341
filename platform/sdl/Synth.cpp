// Oscillators, envelopes and tunes for the synthesised sounds.
#include "platform/sdl/Synth.h"

#include <algorithm>
#include <cmath>

namespace mx {

namespace {

// Renders a clip's sound recipe into samples from -1 to 1. Time is cut into notes; in each the
// pitch slides between two frequencies, shifted by the note's semitones, under a fade in and out.
// The phase and the noise state carry over from sample to sample, so samples must be made in
// order.
constexpr double kTwoPi = 6.283185307179586;

// `phase` counts cycles and only its fraction matters; a kind not named here gives noise.
double wave(const std::string& kind, double phase, std::uint32_t& noise) {
    const double f = phase - std::floor(phase);
    if (kind == "sine") return std::sin(kTwoPi * f);
    if (kind == "square") return f < 0.5 ? 1 : -1;
    if (kind == "triangle") return 4 * std::abs(f - 0.5) - 1;
    if (kind == "saw") return 2 * f - 1;
    noise = noise * 1664525u + 1013904223u;  // a fixed generator: the same clip, the same sound
    // The top 24 bits, 0 to 16777215, become -1 to just under 1.
    return static_cast<double>(noise >> 8) / 8388608.0 - 1;
}

}  // namespace

std::vector<float> synthesise(const AudioClip& clip, int rate) {
    SoundRecipe r =
        clip.synth.value_or(SoundRecipe{"sine", 660, 440, 0.005f, 0.05f, 0.3f, {}, 0.25f});
    // Asset files keep to the longest sound; a clip made in code is cut to it as well.
    const double asked = clip.length;
    const double length = asked >= 0.02 ? std::min(asked, kMaxSoundLength) : 0.02;
    const auto total = static_cast<std::size_t>(length * rate);
    std::vector<float> out(total);
    const double note = r.notes.empty() ? length : static_cast<double>(r.step);
    std::uint32_t noise = 22222u;
    double phase = 0;
    for (std::size_t i = 0; i < total; ++i) {
        const double t = static_cast<double>(i) / rate;
        const auto n = static_cast<std::size_t>(t / note);
        const double inNote = t - static_cast<double>(n) * note;
        // The last note may be cut short: in 0.25 s with 0.1 s steps the third gets 0.05 s, and
        // its slide and release shrink to fit.
        const double noteLength = std::min(note, length - static_cast<double>(n) * note);
        const double semis = r.notes.empty() ? 0 : r.notes[n % r.notes.size()];
        const double slide = noteLength > 0 ? inNote / noteLength : 0;
        const double hz = (r.from + (r.to - r.from) * slide) * std::pow(2.0, semis / 12.0);
        // Summed rather than worked out from `t`, so that a change of pitch makes no jump in the
        // wave.
        phase += hz / rate;
        double env = 1;
        if (r.attack > 0 && inNote < r.attack) env = inNote / r.attack;
        const double left = noteLength - inNote;
        // Where attack and release overlap in a short note, the lower level wins.
        if (r.release > 0 && left < r.release) env = std::min(env, left / r.release);
        out[i] =
            static_cast<float>(std::clamp(wave(r.wave, phase, noise) * env * r.volume, -1.0, 1.0));
    }
    return out;
}

}  // namespace mx
