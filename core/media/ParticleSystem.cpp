// Bursts of the particle-system player, evaluated from the game clock.
#include "core/media/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/object/Registry.h"

namespace mx {

double ParticleSystem::now() const { return engine().clock().time; }

void ParticleSystem::play() {
    // Spent bursts go here rather than on every read, which stays const.
    const double at = now();
    live_.erase(std::remove_if(live_.begin(), live_.end(),
                               [at](const Burst& b) { return !(at - b.at < b.lifetime); }),
                live_.end());
    const Transform& t = transform();
    live_.push_back({at, t.position(), t.right(), t.up(), std::max(count, 0), lifetime, speed});
    ++bursts_;
    if (engine().trace().wanted())
        engine().trace().emit(
            "particlesPlayed",
            {{"object", object().path()}, {"id", object().id()}, {"count", std::max(count, 0)}});
    if (destroyWhenDone && !destroyAsked_) {
        destroyAsked_ = true;
        engine().destroy(object(), std::max(lifetime, 0.0f));
    }
}

void ParticleSystem::stop() {
    live_.clear();
    if (engine().trace().wanted())
        engine().trace().emit("particlesStopped",
                              {{"object", object().path()}, {"id", object().id()}});
}

bool ParticleSystem::isAlive() const {
    const double t = now();
    for (const Burst& b : live_)
        if (b.count > 0 && t - b.at < b.lifetime) return true;
    return false;
}

std::vector<ParticleSystem::Particle> ParticleSystem::particles() const {
    std::vector<Particle> out;
    const double t = now();
    for (const Burst& b : live_) {
        const auto age = static_cast<float>(t - b.at);
        if (!(age < b.lifetime)) continue;
        for (int i = 0; i < b.count; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(b.count);
            const Vec3 v = (b.right * std::cos(a) + b.up * std::sin(a)) * b.speed;
            out.push_back({b.origin + v * age, v, age});
        }
    }
    return out;
}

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
        .field("destroyWhenDone", &ParticleSystem::destroyWhenDone);
    d.state("playing", &ParticleSystem::isAlive).state("bursts", &ParticleSystem::bursts);
}

}  // namespace mx
