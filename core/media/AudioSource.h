// Audio source component and the mixer with exposed float parameters.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/media/Assets.h"
#include "core/object/Component.h"

namespace mx {

template <class T>
class Describe;
class Trace;

class AudioSource final : public Component {
public:
    /// The clip that play() plays.
    [[nodiscard]] ClipRef clip() const { return clip_; }
    void setClip(ClipRef c) { clip_ = std::move(c); }
    /// Plays the clip from its start, replacing what this source was playing.
    void play();
    /// Plays a clip over whatever plays, without changing the source's clip.
    void playOneShot(const ClipRef& clip, float volumeScale = 1);
    void stop();
    /// True while the last play() has not reached the end of its clip (real time).
    [[nodiscard]] bool isPlaying() const;

    float volume = 1;
    bool loop = false;
    bool playOnLoad = false;
    /// Mixer group this source plays through ("musica", "efectos", ...), scene data.
    std::string output;

    struct Played {
        std::string clip;
        bool oneShot;
    };
    /// Every play and one-shot so far (plays while disabled are not heard and not kept).
    [[nodiscard]] const std::vector<Played>& played() const { return played_; }

    static void describe(Describe<AudioSource>& d);

protected:
    void onActiveChanged(bool on) override;

private:
    bool record(const ClipRef& c, bool oneShot);
    ClipRef clip_;
    double playingUntil_ = -1;
    std::vector<Played> played_;
};

/// Where sound is heard: the desktop front end's speakers. Without one the game is silent and
/// only the trace tells what played.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// A play (replacing what `source` played) or a one-shot over it; the source gives its
    /// volume, loop flag and mixer group.
    virtual void play(const AudioSource& source, const AudioClip& clip, bool oneShot,
                      float volumeScale) = 0;
    /// Stops the source's play (one-shots run out by themselves).
    virtual void stop(const AudioSource& source) = 0;
};

/// The audio mixer: float parameters exposed by name ("volMusica", "volEfectos"), in dB.
class Mixer {
public:
    /// Where sources are heard; null: nowhere.
    void setOutput(std::shared_ptr<AudioOutput> out) { output_ = std::move(out); }
    [[nodiscard]] AudioOutput* output() const { return output_.get(); }
    /// Sets a parameter; false for a name the mixer does not expose. A set is traced as
    /// "mixer" ({"parameter", "value"}) when the engine's trace is attached.
    bool setFloat(const std::string& name, float value);
    [[nodiscard]] bool getFloat(const std::string& name, float& value) const;
    void expose(const std::string& name, float initial) { params_[name] = initial; }
    [[nodiscard]] const std::map<std::string, float>& parameters() const { return params_; }
    /// Where sets are traced (the engine's trace); null: not traced.
    void traceTo(Trace* trace) { trace_ = trace; }

private:
    Trace* trace_ = nullptr;  // non-owning: the engine owns both
    std::map<std::string, float> params_{{"volMusica", 0.0f}, {"volEfectos", 0.0f}};
    std::shared_ptr<AudioOutput> output_;
};

}  // namespace mx
