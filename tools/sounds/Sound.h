#pragma once

#include <cstddef>
#include <vector>

namespace tilewyrm::sounds {

inline constexpr int kSampleRate = 44100;

/// One note or one hit, in mono.
using Voice = std::vector<float>;

size_t SamplesIn(double seconds);

/// A stereo recording that voices are mixed into.
struct Sound {
    Voice left;
    Voice right;

    /// Mixes a voice in, `start` seconds from the beginning. `pan` runs from -1 (left) to 1 (right).
    void Add(const Voice& voice, double start, double gain, double pan = 0);

    /// Puts the recording in a soft room, which lengthens it by the room's ring.
    void Reverberate(double wetness);

    /// Cuts to `seconds` and lays what rang on past the end over the beginning, so that it repeats without a seam.
    void CloseLoop(double seconds);

    /// Drops the inaudible end and fades out what is left of it.
    void TrimTail();

    /// Scales the recording so that its loudest sample is `peak`.
    void Normalise(double peak);
};

}  // namespace tilewyrm::sounds
