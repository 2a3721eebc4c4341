// SDL2_mixer output.
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "core/Engine.h"
#include "platform/sdl/Synth.h"

namespace mx {

namespace {
// Plays the engine's clips through SDL2_mixer from samples synthesised in advance. open() starts
// the device, reserves the channels and calls makeSounds(), which fills samples_ and the chunks_
// that point into it. play() notes in channels_ what each channel carries and, unless the sound is
// a one-shot, in playing_ which channel its source holds, so that stop() can find it. update()
// rebuilds the sounds when the assets' revision moves on and sets the volume of the playing
// channels again from the mixer.
constexpr int kRate = 44100;
constexpr int kChannels = 32;

// The sound libraries underneath (ALSA) write their own complaints to standard error while
// SDL looks for a device; those are held back so that a machine without one gets one line.
class QuietStderr {
public:
    // Descriptor 2 itself is redirected, since C libraries write to it directly; flushing first
    // sends text already buffered to the real standard error.
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(2);
        const int null = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, 2);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, 2);
            close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

bool openDevice() {
    QuietStderr quiet;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
}

}  // namespace

std::shared_ptr<SdlAudio> SdlAudio::open(Engine& engine, std::ostream& err) {
    if (!openDevice()) {
        err << "morbelix: no sound device (" << SDL_GetError() << "), playing silent\n";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::shared_ptr<SdlAudio> audio(new SdlAudio(engine));
    Mix_AllocateChannels(kChannels);
    audio->channels_.resize(kChannels);
    audio->makeSounds();
    return audio;
}

// Chunks go before samples_, because each chunk points into that memory.
void SdlAudio::makeSounds() {
    // Sounds being heard play from the samples they were made from: stop them first.
    Mix_HaltChannel(-1);
    playing_.clear();
    chunks_.clear();
    samples_.clear();
    for (const auto& [name, clip] : engine_.assets().clips()) {
        const std::vector<float> mono = synthesise(*clip, kRate);
        auto& pcm = samples_.emplace_back(mono.size() * 2);
        // One synthesised sample fills both stereo sides: 44100 mono samples become 88200 values,
        // 176400 bytes. Full scale 1.0 gives 32000, within 16 bits.
        for (std::size_t i = 0; i < mono.size(); ++i)
            pcm[2 * i] = pcm[2 * i + 1] = static_cast<std::int16_t>(mono[i] * 32000);
        // SDL_mixer does not copy these samples. When samples_ grows, its inner vectors move but
        // their buffers stay put, so earlier chunks remain valid.
        chunks_[name].reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm.data()),
                                              static_cast<Uint32>(pcm.size() * 2)));
    }
    revision_ = engine_.assets().revision();
}

SdlAudio::~SdlAudio() {
    // Channels stop before their chunks are freed, and chunks are freed while the mixer is still
    // open; samples_ outlives both, as members are destroyed after this body.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::FreeChunk::operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }

float SdlAudio::gainOf(float decibels) {
    if (decibels <= -80) return 0;
    // For example, -20 dB gives 0.1; levels above 0 dB are held at 1.
    return std::clamp(std::pow(10.0f, decibels / 20), 0.0f, 1.0f);
}

float SdlAudio::groupGain(const std::string& group) const {
    float db = 0;
    // A mixer without the parameter counts as 0 dB, full gain.
    if (!engine_.mixer().getFloat(group == "musica" ? "volMusica" : "volEfectos", db)) db = 0;
    return gainOf(db);
}

void SdlAudio::play(const AudioSource& source, const AudioClip& clip, bool oneShot,
                    float volumeScale) {
    auto it = chunks_.find(clip.name);
    if (it == chunks_.end()) return;
    // A source has one ordinary sound at a time, so a new one replaces the old; one-shots overlap
    // and are not entered in playing_.
    if (!oneShot) stop(source);
    const int ch = Mix_PlayChannel(-1, it->second.get(), !oneShot && source.loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return;  // every channel busy: this one is not heard
    channels_[static_cast<std::size_t>(ch)] = {source.id(), source.output,
                                               source.volume * volumeScale};
    Mix_Volume(
        ch, static_cast<int>(MIX_MAX_VOLUME * std::clamp(source.volume * volumeScale, 0.0f, 1.0f) *
                             groupGain(source.output)));
    if (!oneShot) playing_[source.id()] = ch;
}

void SdlAudio::stop(const AudioSource& source) {
    auto it = playing_.find(source.id());
    if (it == playing_.end()) return;
    // A finished sound leaves its entry in playing_, and its channel may since have gone to
    // another source; the id check keeps that one playing.
    if (channels_[static_cast<std::size_t>(it->second)].source == source.id() &&
        Mix_Playing(it->second))
        Mix_HaltChannel(it->second);
    playing_.erase(it);
}

void SdlAudio::update() {
    if (revision_ != engine_.assets().revision()) makeSounds();
    for (int ch = 0; ch < kChannels; ++ch) {
        const Channel& c = channels_[static_cast<std::size_t>(ch)];
        if (!Mix_Playing(ch)) continue;
        // With a volume of 0.5 and a group at -20 dB, 128 * 0.5 * 0.1 is 6.4, set as 6.
        Mix_Volume(ch, static_cast<int>(MIX_MAX_VOLUME * std::clamp(c.volume, 0.0f, 1.0f) *
                                        groupGain(c.group)));
    }
}

}  // namespace mx
