// Sound clips, sprites and shared data assets, looked up by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/AnimationClip.h"

namespace mx {

/// How the front end synthesises a sound when it loads: one tone (a blip, a hit) or a tune of
/// notes, each shaped by a short rise and fall. Plain numbers, so the sounds live as text.
struct SoundRecipe {
    std::string wave = "square";  ///< "sine", "square", "triangle", "saw" or "noise"
    float from = 440;             ///< pitch in Hz as each note starts
    float to = 440;               ///< pitch in Hz as each note ends (a slide when it differs)
    float attack = 0.01f;         ///< seconds to full volume
    float release = 0.1f;         ///< seconds of fade at each note's end
    float volume = 0.5f;          ///< 0 to 1
    std::vector<float> notes;  ///< a tune: semitones above `from`, one per `step`; empty: one note
    float step = 0.25f;        ///< seconds per note of a tune
};

/// Longest sound, in seconds: a synthesised sound is made whole when it is first played.
inline constexpr double kMaxSoundLength = 60;
/// Most notes of a sound's tune.
inline constexpr std::size_t kMaxSoundNotes = 1000;

/// A sound, described by name and length (the desktop front end synthesises it from `synth`,
/// or plays a plain blip when there is none).
struct AudioClip {
    std::string name;
    float length = 0;  ///< seconds
    std::optional<SoundRecipe> synth = std::nullopt;
};
using ClipRef = std::shared_ptr<const AudioClip>;

/// A picture, by name, with its size in pixels.
struct Sprite {
    std::string name;
    int width = 0, height = 0;
    std::string color;  ///< optional flat colour hint for the desktop renderer, "#rrggbb"
    std::string file =
        {};  ///< optional picture file (SVG or PNG), a full path; empty: the flat colour
};
using SpriteRef = std::shared_ptr<const Sprite>;

/// Named clips and sprites. Assets live for the whole run; game code sees them as constant.
/// A designer's reload (`--watch`) changes them in place, so that every holder sees the new
/// picture or sound, and counts a new revision, so that front ends remake what they made.
class AssetStore {
public:
    /// Adds the clip, or gives the one of that name its new description in place.
    void addClip(AudioClip clip);
    /// Adds the sprite, or gives the one of that name its new description in place.
    void addSprite(Sprite sprite);
    /// Says that the assets changed in place: front ends remake their pictures and sounds.
    void markChanged() { ++revision_; }
    /// Counts the in-place changes (0 until the first).
    [[nodiscard]] std::uint64_t revision() const { return revision_; }
    void addAnimation(AnimationSet set);
    [[nodiscard]] ClipRef clip(const std::string& name) const;
    [[nodiscard]] SpriteRef sprite(const std::string& name) const;
    /// The clips of an animator controller; null when the assets have none for it.
    [[nodiscard]] AnimationRef animation(const std::string& controller) const;
    [[nodiscard]] const std::map<std::string, ClipRef>& clips() const { return clips_; }
    [[nodiscard]] const std::map<std::string, SpriteRef>& sprites() const { return sprites_; }

private:
    std::map<std::string, ClipRef> clips_;
    std::map<std::string, SpriteRef> sprites_;
    // The same objects as above, writable: the store alone may change them.
    std::map<std::string, std::shared_ptr<AudioClip>> ownClips_;
    std::map<std::string, std::shared_ptr<Sprite>> ownSprites_;
    std::uint64_t revision_ = 0;
    std::map<std::string, AnimationRef> animations_;
};

/// Shared data assets: one instance per name for the whole run, starting from a built-in
/// value, kept across scene loads and never written to storage.
class DataAssets {
public:
    template <class T>
    std::shared_ptr<T> get() {
        auto& slot = assets_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return std::static_pointer_cast<T>(slot);
    }
    /// Every asset back to its built-in value (used between independent runs in one process).
    void clear() { assets_.clear(); }

private:
    std::map<std::type_index, std::shared_ptr<void>> assets_;
};

}  // namespace mx
