// Audio playback bookkeeping (the desktop front end turns the traced plays into sound).
#include "core/AudioSource.h"

#include "core/Engine.h"

namespace mx {

// Both kinds of play end here, and one on a source that is not live, or with no clip, leaves no
// entry in `played_` or the trace.
void AudioSource::record(const ClipRef& c, bool oneShot) {
    if (!isLive() || !c) return;
    played_.push_back({c->name, oneShot});
    engine().trace().emit("sound", {{"object", object().path()},
                                    {"id", object().id()},
                                    {"clip", c->name},
                                    {"oneShot", oneShot},
                                    {"volume", shortestDecimal(volume)},
                                    {"output", output}});
}

// The end is kept in unscaled time, so slowing or pausing the game does not stretch it: a 2.5 s
// clip begun at 10 s counts as playing until 12.5. One-shots leave `playingUntil_` alone, so
// isPlaying does not report them.
void AudioSource::play() {
    if (!isLive() || !clip_) return;
    playingUntil_ = engine().clock().unscaledTime + clip_->length;
    record(clip_, false);
}

void AudioSource::playOneShot(const ClipRef& c, float volumeScale) {
    (void)volumeScale;
    record(c, true);
}

// Any negative value means stopped; isPlaying tests the sign before it compares times.
void AudioSource::stop() { playingUntil_ = -1; }

bool AudioSource::isPlaying() const {
    return playingUntil_ >= 0 && engine().clock().unscaledTime < playingUntil_;
}

void AudioSource::onActiveChanged(bool on) {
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

// Sets only a parameter that `params_` already holds. An unknown name returns false, adds nothing
// and is not traced.
bool AudioMixer::setFloat(const std::string& name, float value) {
    auto it = params_.find(name);
    if (it == params_.end()) return false;
    it->second = value;
    if (trace_) trace_->emit("mixer", {{"parameter", name}, {"value", shortestDecimal(value)}});
    return true;
}

// On an unknown name `value` keeps what the caller put in it.
bool AudioMixer::getFloat(const std::string& name, float& value) const {
    auto it = params_.find(name);
    if (it == params_.end()) return false;
    value = it->second;
    return true;
}

}  // namespace mx
