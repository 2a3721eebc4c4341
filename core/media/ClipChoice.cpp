// Random clip choice with a bounded re-pick.
#include "core/media/ClipChoice.h"

#include <algorithm>

#include "core/Random.h"
#include "core/media/AudioSource.h"
#include "core/object/Behaviour.h"

namespace mx {

namespace {

// Draws a random clip and avoids repeating the one the audio source already holds. pick() makes
// the decision and counts repeats in repicks_; playInSequence() acts on it, either restarting the
// named sequence so that its first step draws again, or setting and playing the clip. The count
// has to outlive a restart, so it sits in the object and not in the sequence.
std::size_t distinctClips(const std::vector<ClipRef>& clips) {
    std::vector<const AudioClip*> seen;
    for (const auto& c : clips)
        if (std::find(seen.begin(), seen.end(), c.get()) == seen.end()) seen.push_back(c.get());
    return seen.size();
}

}  // namespace

ClipChoice::Result ClipChoice::pick(Random& random, const std::vector<ClipRef>& clips,
                                    const AudioSource* audio, std::int32_t& index) {
    if (clips.empty()) return Result::Nothing;
    index = random.range(0, static_cast<int>(clips.size()));
    // The index is drawn before this test, so a missing source still changes `index` and uses up
    // one random draw.
    if (!audio) return Result::Nothing;
    if (audio->clip() == clips[static_cast<std::size_t>(index)] && distinctClips(clips) >= 2) {
        // Eight repeats in a row return Repick; the ninth falls through to the search, which must
        // find a clip because at least two distinct ones were counted.
        if (++repicks_ <= kMaxRepicks) return Result::Repick;
        const auto other = std::find_if(clips.begin(), clips.end(),
                                        [&](const ClipRef& c) { return c != audio->clip(); });
        index = static_cast<std::int32_t>(other - clips.begin());
    }
    repicks_ = 0;
    return Result::Play;
}

float ClipChoice::playInSequence(Behaviour& self, std::string_view sequence,
                                 const std::vector<ClipRef>& clips, AudioSource* audio,
                                 std::int32_t& index) {
    const Result r = pick(self.random(), clips, audio, index);
    if (r == Result::Nothing) return 0;
    const ClipRef& chosen = clips[static_cast<std::size_t>(index)];
    if (r == Result::Repick) {
        self.startSequence(sequence);
    } else {
        audio->setClip(chosen);
        audio->play();
    }
    return chosen ? chosen->length : 0;
}

}  // namespace mx
