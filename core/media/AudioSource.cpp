// Audio playback bookkeeping (the desktop front end turns the traced plays into sound).
#include "core/media/AudioSource.h"

#include "core/Engine.h"

namespace mx {

// Gate for both kinds of play: when the source is not live or the clip is null it returns false,
// and the callers then skip the output, so nothing is heard that was not also kept and traced.
bool AudioSource::record(const ClipRef& c, bool oneShot) {
    if (!isLive() || !c) return false;
    played_.push_back({c->name, oneShot});
    engine().trace().emit("sound", {{"object", object().path()},
                                    {"id", object().id()},
                                    {"clip", c->name},
                                    {"oneShot", oneShot},
                                    {"volume", shortestDecimal(volume)},
                                    {"output", output}});
    return true;
}

void AudioSource::play() {
    if (!isLive() || !clip_) return;
    // A 1.5 second clip played at real time 12 counts as playing until 13.5.
    playingUntil_ = engine().clock().realTime + clip_->length;
    if (record(clip_, false))
        if (auto* out = engine().mixer().output()) out->play(*this, *clip_, false, 1);
}

// Leaves playingUntil_ alone, so isPlaying() and stop() take no notice of one-shots.
void AudioSource::playOneShot(const ClipRef& c, float volumeScale) {
    if (record(c, true))
        if (auto* out = engine().mixer().output()) out->play(*this, *c, true, volumeScale);
}

void AudioSource::stop() {
    // Only stop() sets the mark back to -1, so a play whose time has run out still counts here and
    // the output is told to stop it.
    const bool was = playingUntil_ >= 0;
    playingUntil_ = -1;
    if (was)
        if (auto* out = engine().mixer().output()) out->stop(*this);
}

bool AudioSource::isPlaying() const {
    return playingUntil_ >= 0 && engine().clock().realTime < playingUntil_;
}

void AudioSource::onActiveChanged(bool on) {
    // Each activation plays the clip from its start again, not just the first.
    if (on && playOnLoad) play();
    if (!on) stop();
}

void AudioSource::describe(Describe<AudioSource>& d) {
    d.property("clip", &AudioSource::clip, &AudioSource::setClip)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("playOnLoad", &AudioSource::playOnLoad)
        .field("output", &AudioSource::output);
}

bool Mixer::setFloat(const std::string& name, float value) {
    // Looked up with find, since operator[] would expose an unknown name by adding it.
    auto it = params_.find(name);
    if (it == params_.end()) return false;
    it->second = value;
    if (trace_) trace_->emit("mixer", {{"parameter", name}, {"value", shortestDecimal(value)}});
    return true;
}

bool Mixer::getFloat(const std::string& name, float& value) const {
    auto it = params_.find(name);
    if (it == params_.end()) return false;
    value = it->second;
    return true;
}

}  // namespace mx
