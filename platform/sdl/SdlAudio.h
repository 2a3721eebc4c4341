// Sound on SDL2_mixer: each clip is synthesised once when the device opens; sources play
// through their mixer group, whose volume comes from the mixer's "volMusica" (group "musica")
// and "volEfectos" (every other group) parameters, in dB.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/media/AudioSource.h"

struct Mix_Chunk;

namespace mx {

class Engine;

class SdlAudio final : public AudioOutput {
public:
    /// Opens the sound device and makes every clip of the engine's assets. A machine without
    /// a device gives null after one line on `err`: the game then runs silent.
    static std::shared_ptr<SdlAudio> open(Engine& engine, std::ostream& err);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(const AudioSource& source, const AudioClip& clip, bool oneShot,
              float volumeScale) override;
    void stop(const AudioSource& source) override;
    /// Brings the volume of what plays in line with the mixer's parameters (once a frame).
    void update();

    /// Linear gain of a mixer level in dB (0 dB is 1, -80 dB and below silence).
    [[nodiscard]] static float gainOf(float decibels);

private:
    explicit SdlAudio(Engine& engine) : engine_(engine) {}
    struct Channel {
        std::uint64_t source = 0;  // component id of the source that plays here
        std::string group;
        float volume = 0;  // the source's volume times the one-shot scale
    };
    [[nodiscard]] float groupGain(const std::string& group) const;

    Engine& engine_;
    struct FreeChunk {
        void operator()(Mix_Chunk* c) const;
    };
    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> chunks_;
    std::vector<std::vector<std::int16_t>> samples_;  // the chunks' sample memory
    std::map<std::uint64_t, int> playing_;            // source id -> channel of its play()
    std::vector<Channel> channels_;
};

}  // namespace mx
