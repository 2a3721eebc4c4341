// Bursts and streams of the particle-system player, evaluated from the game clock.
#include "core/media/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Engine.h"
#include "core/object/Registry.h"

namespace mx {

namespace {

// Particles are not stored or stepped: play() records a burst, and with a rate a stream, and
// particles() works out each live particle from its number and its age on the game clock. Start
// time, origin, axes and lifetime are fixed in the record, whereas area, velocity, jitter, sway
// and spin are read at each call, so changing them also moves particles in flight. share() turns a
// particle's number into its variations, which therefore stay the same from frame to frame.
constexpr float kTurn = 6.2831853f;
constexpr double kForever = std::numeric_limits<double>::infinity();

// A share from 0 to 1 (not 1) that stands for one thing about one particle: a mix of the
// particle's number and what is being chosen (splitmix64).
float share(std::uint64_t n, std::uint64_t what) {
    std::uint64_t z = n * 0x9E3779B97F4A7C15ull + what * 0xD1B54A32D192ED03ull + 1;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The shift leaves 24 bits, which a float holds exactly, so the largest result is (2^24 - 1) /
    // 2^24 and 1 is not reached.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

std::string checkStream(const ParticleSystem& p) {
    if (!std::isfinite(p.rate) || p.rate < 0) return "rate must be a number of 0 or more";
    // Written as a negated <= so that a NaN product is refused too. A rate of 1000 with a lifetime
    // of 5 just passes; a lifetime of 6 does not.
    if (p.rate > 0 && !(p.rate * p.lifetime <= ParticleSystem::kMaxStreamed))
        return "rate times lifetime must be at most 5000 particles";
    const float values[] = {p.area.x,   p.area.y, p.velocity.x, p.velocity.y, p.jitter.x,
                            p.jitter.y, p.sway,   p.spin,       p.size.x,     p.size.y};
    for (float v : values)
        if (!std::isfinite(v)) return "area, velocity, jitter, sway, spin and size must be numbers";
    return {};
}

}  // namespace

double ParticleSystem::now() const { return engine().clock().time; }

void ParticleSystem::play() {
    // Spent bursts and streams go here rather than on every read, which stays const.
    const double at = now();
    live_.erase(std::remove_if(live_.begin(), live_.end(),
                               [at](const Burst& b) { return !(at - b.at < b.lifetime); }),
                live_.end());
    // A running stream has an infinite `until`, so it ends now, while one that ended earlier keeps
    // its time. This comes before the erase, which keeps an ended stream for one more lifetime so
    // that its last particles can finish.
    for (Stream& s : streams_) s.until = std::min(s.until, at);
    streams_.erase(std::remove_if(streams_.begin(), streams_.end(),
                                  [at](const Stream& s) { return !(at - s.until < s.lifetime); }),
                   streams_.end());
    const Transform& t = transform();
    // Each play moves the seed on by 7919, so consecutive bursts of up to that many particles
    // share no particle number and do not look alike.
    const std::uint64_t seed = (id() << 20) + static_cast<std::uint64_t>(bursts_) * 7919u;
    live_.push_back(
        {at, t.position(), t.right(), t.up(), std::max(count, 0), lifetime, speed, seed});
    if (rate > 0 && lifetime > 0)
        streams_.push_back(
            {at, kForever, t.position(), t.right(), t.up(), rate, lifetime, seed ^ 0x5EEDull});
    ++bursts_;
    if (engine().trace().wanted())
        engine().trace().emit(
            "particlesPlayed",
            {{"object", object().path()}, {"id", object().id()}, {"count", std::max(count, 0)}});
    // Asked once, by the first play; a later play() does not put the destruction off.
    if (destroyWhenDone && !destroyAsked_) {
        destroyAsked_ = true;
        engine().destroy(object(), std::max(lifetime, 0.0f));
    }
}

void ParticleSystem::stop() {
    live_.clear();
    streams_.clear();
    if (engine().trace().wanted())
        engine().trace().emit("particlesStopped",
                              {{"object", object().path()}, {"id", object().id()}});
}

bool ParticleSystem::isAlive() const {
    const double t = now();
    for (const Burst& b : live_)
        if (b.count > 0 && t - b.at < b.lifetime) return true;
    // For a running stream the difference is minus infinity, so it counts as alive.
    for (const Stream& s : streams_)
        if (t - s.until < s.lifetime) return true;
    return false;
}

ParticleSystem::Particle ParticleSystem::particle(std::uint64_t n, const Vec3& origin,
                                                  const Vec3& right, const Vec3& up,
                                                  const Vec3& out, float age) const {
    // Each choice has its own number, 0 to 10 here and 11 for a stream's direction. Reusing one
    // would tie two traits together, such as colour to starting place.
    const auto pick = [n](std::uint64_t what) { return share(n, what); };
    Particle p;
    // Shares are centred on 0, so an area.x of 4 starts particles from 2 units left of the origin
    // to just under 2 right of it.
    const Vec3 start =
        origin + right * ((pick(0) - 0.5f) * area.x) + up * ((pick(1) - 0.5f) * area.y);
    p.velocity = out + Vec3(velocity.x + (2 * pick(2) - 1) * jitter.x,
                            velocity.y + (2 * pick(3) - 1) * jitter.y, 0);
    p.position = start + p.velocity * age;
    if (sway != 0) {
        // Each particle swings at 0.4 to 1 cycles a second from a phase of its own, so they do not
        // sway in step. The swing is added to the position and is not part of `velocity`.
        const float hz = 0.4f + 0.6f * pick(4);
        p.position.x += sway * std::sin(kTurn * (hz * age + pick(5)));
    }
    if (spin != 0) {
        const float turning = (2 * pick(6) - 1) * spin;
        p.angle = 360 * pick(7) + turning * age;
        const float flipping = (0.5f + pick(8)) * spin;
        // The absolute cosine keeps the share between 0 and 1: flat on at 0 degrees, edge on at
        // 90, flat again at 180.
        p.flip = std::abs(std::cos((flipping * age + 360 * pick(9)) / 360 * kTurn));
    }
    // With 3 colours a share of 0.5 gives 1.5, cut to index 1. The cap keeps the index inside the
    // list should the product ever reach its size.
    if (!colors.empty())
        p.color = std::min(static_cast<int>(pick(10) * static_cast<float>(colors.size())),
                           static_cast<int>(colors.size()) - 1);
    p.age = age;
    return p;
}

std::vector<ParticleSystem::Particle> ParticleSystem::particles() const {
    std::vector<Particle> out;
    const double t = now();
    for (const Burst& b : live_) {
        // Subtracted in double and narrowed afterwards, so ages stay exact enough late in a long
        // run.
        const auto age = static_cast<float>(t - b.at);
        if (!(age < b.lifetime)) continue;
        for (int i = 0; i < b.count; ++i) {
            // A count of 12 spaces the particles 30 degrees apart; number 3 flies along `up`.
            const float a = kTurn * static_cast<float>(i) / static_cast<float>(b.count);
            const Vec3 v = (b.right * std::cos(a) + b.up * std::sin(a)) * b.speed;
            out.push_back(
                particle(b.seed + static_cast<std::uint64_t>(i), b.origin, b.right, b.up, v, age));
        }
    }
    for (const Stream& s : streams_) {
        // Particle k leaves at from + k / rate and lives while younger than its lifetime.
        const double last = std::min(t, s.until);
        if (last < s.from) continue;
        // Skips straight to the oldest number that can still live, so the cost does not grow with
        // the stream's age. At rate 10, lifetime 2 and 5 seconds in, the loop runs from 30 to 50.
        const double first = std::max(0.0, std::ceil((t - s.lifetime - s.from) * s.rate));
        const double end = std::floor((last - s.from) * s.rate);
        for (double k = first; k <= end; ++k) {
            const double born = s.from + k / s.rate;
            const auto age = static_cast<float>(t - born);
            // Settles the edges of that range: in the example particle 30 is exactly 2 seconds old
            // and is left out. A particle due at the very moment the stream ended is not born.
            if (!(age < s.lifetime) || born >= s.until) continue;
            const auto n = s.seed + static_cast<std::uint64_t>(k);
            const float a = kTurn * share(n, 11);
            const Vec3 v = (s.right * std::cos(a) + s.up * std::sin(a)) * speed;
            out.push_back(particle(n, s.origin, s.right, s.up, v, age));
        }
    }
    return out;
}

// Acts on the first activation alone: `woken_` stays set, so switching the object off and on again
// does not burst again.
void ParticleSystem::onActiveChanged(bool on) {
    if (on && !woken_) {
        woken_ = true;
        if (playOnLoad) play();
    }
}

void ParticleSystem::describe(Describe<ParticleSystem>& d) {
    d.field("count", &ParticleSystem::count)
        .field("lifetime", &ParticleSystem::lifetime)
        .field("speed", &ParticleSystem::speed)
        .field("playOnLoad", &ParticleSystem::playOnLoad)
        .field("destroyWhenDone", &ParticleSystem::destroyWhenDone)
        .field("rate", &ParticleSystem::rate)
        .field("area", &ParticleSystem::area)
        .field("velocity", &ParticleSystem::velocity)
        .field("jitter", &ParticleSystem::jitter)
        .field("sway", &ParticleSystem::sway)
        .field("spin", &ParticleSystem::spin)
        .field("colors", &ParticleSystem::colors)
        .field("size", &ParticleSystem::size)
        .field("fade", &ParticleSystem::fade)
        .check(&checkStream);
    d.state("playing", &ParticleSystem::isAlive).state("bursts", &ParticleSystem::bursts);
}

}  // namespace mx
