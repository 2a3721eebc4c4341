// The "another sound than the last one" choice shared by every behaviour that picks a random
// clip from an array for its audio source, with the re-pick bounded.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/media/Assets.h"

namespace mx {

class AudioSource;
class Behaviour;
class Random;

/// One random clip choice. A behaviour that re-picks by starting its sound sequence anew keeps
/// one ClipChoice per such sequence and calls pick() from the sequence's first step.
///
/// pick() draws an index in [0, n) into `index`. When the drawn clip is the one the source
/// holds and the array has another distinct clip, the answer is Repick (the caller starts its
/// sequence again, which draws again); after kMaxRepicks unlucky draws in a row the first other
/// clip of the array is taken instead, so a lopsided array cannot restart the sequence without
/// end. With a single distinct clip the held clip is simply played again. Nothing is chosen for
/// an empty array or a missing source.
class ClipChoice {
public:
    enum class Result { Nothing, Repick, Play };
    static constexpr int kMaxRepicks = 8;

    Result pick(Random& random, const std::vector<ClipRef>& clips, const AudioSource* audio,
                std::int32_t& index);
    /// The first step of a sound sequence of `self` named `sequence`: pick(), then start the
    /// sequence again on Repick, or set the chosen clip on `audio` and play it. Returns the
    /// length of the drawn clip (what the sequence then waits), 0 when nothing was drawn.
    float playInSequence(Behaviour& self, std::string_view sequence,
                         const std::vector<ClipRef>& clips, AudioSource* audio,
                         std::int32_t& index);

private:
    int repicks_ = 0;  // re-picks in a row of the current choice
};

}  // namespace mx
