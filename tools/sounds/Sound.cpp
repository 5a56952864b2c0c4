/*
 * Mixes mono voices into two channels and finishes the result in place. Add keeps both channels
 * equally long, which the level checks rely on as they read both at one index. Reverberate
 * lengthens the recording, so CloseLoop or TrimTail has to come after it to fold in or trim the
 * ring.
 */
#include "sounds/Sound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tilewyrm::sounds {
namespace {

constexpr double kRoomRingSeconds = 1.6;

/// Echoes that grow duller and fall by 60 dB over the room's ring.
Voice Echoes(const Voice& input, size_t delay) {
    constexpr double kDamping = 0.4;
    // 0.001 is -60 dB, spread over the trips that fit into the ring. A delay of 1201 samples gives
    // about 0.889 a trip.
    const double feedback = std::pow(0.001, static_cast<double>(delay) / kSampleRate / kRoomRingSeconds);
    Voice output(input.size());
    double dulled = 0;
    for (size_t i = delay; i < input.size(); ++i) {
        // A running average that moves 60% of the way to each returning sample, so high
        // frequencies fade faster than low ones.
        dulled += (1 - kDamping) * (output[i - delay] - dulled);
        output[i] = static_cast<float>(input[i - delay] + feedback * dulled);
    }
    return output;
}

/// An all-pass filter: smears single echoes into a wash without colouring them.
Voice Diffuse(const Voice& input, size_t delay) {
    constexpr float kSpread = 0.6f;
    Voice output(input.size());
    for (size_t i = 0; i < input.size(); ++i) {
        output[i] = -kSpread * input[i];
        if (i >= delay) output[i] += input[i - delay] + kSpread * output[i - delay];
    }
    return output;
}

/// The delays are primes, so that no two walls echo in step. `skew` gives each ear a slightly different room.
void AddRoom(Voice& channel, double wetness, size_t skew) {
    constexpr std::array<size_t, 8> kWalls{1201, 1327, 1453, 1583, 1723, 1861, 1999, 2143};
    constexpr std::array<size_t, 4> kDiffusers{601, 463, 311, 173};
    // The added silence gives the echoes room to ring out after the last note.
    channel.resize(channel.size() + SamplesIn(kRoomRingSeconds));
    Voice room(channel.size());
    for (const size_t wall : kWalls) {
        // Every wall hears the dry channel, which must stay unchanged until the final mix; the
        // diffusers then work one after another on the sum.
        std::ranges::transform(room, Echoes(channel, wall + skew), room.begin(), std::plus{});
    }
    for (const size_t diffuser : kDiffusers) room = Diffuse(room, diffuser + skew);
    const auto gain = static_cast<float>(wetness / kWalls.size());
    for (size_t i = 0; i < channel.size(); ++i) channel[i] += gain * room[i];
}

float LevelAt(const Sound& sound, size_t i) {
    return std::max(std::abs(sound.left[i]), std::abs(sound.right[i]));
}

float PeakOf(const Sound& sound) {
    float peak = 0;
    for (size_t i = 0; i < sound.left.size(); ++i) peak = std::max(peak, LevelAt(sound, i));
    return peak;
}

}  // namespace

size_t SamplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

void Sound::Add(const Voice& voice, double start, double gain, double pan) {
    const size_t first = SamplesIn(start);
    left.resize(std::max(left.size(), first + voice.size()));
    right.resize(left.size());
    // Maps pan to an angle from 0 to a quarter turn, so the squares of the two gains always add up
    // to the same power. In the centre both are about 0.707 of `gain`.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    const auto leftGain = static_cast<float>(gain * std::cos(angle));
    const auto rightGain = static_cast<float>(gain * std::sin(angle));
    for (size_t i = 0; i < voice.size(); ++i) {
        left[first + i] += leftGain * voice[i];
        right[first + i] += rightGain * voice[i];
    }
}

void Sound::Reverberate(double wetness) {
    AddRoom(left, wetness, 0);
    AddRoom(right, wetness, 30);
}

void Sound::CloseLoop(double seconds) {
    const size_t length = SamplesIn(seconds);
    for (Voice* channel : {&left, &right}) {
        // The modulo lets a tail longer than the loop wrap round several times. `seconds` must
        // come to at least one sample.
        for (size_t i = length; i < channel->size(); ++i) (*channel)[i % length] += (*channel)[i];
        channel->resize(length);
    }
}

void Sound::TrimTail() {
    // About 44 dB below the peak. In a silent recording this is 0, and nothing is cut.
    const float audible = 0.006f * PeakOf(*this);
    size_t length = left.size();
    while (length > 0 && LevelAt(*this, length - 1) < audible) --length;
    // The last fifth fades in a straight line to zero: of 1000 samples, number 800 is scaled by
    // 199/200 and number 999 by 0.
    const size_t fade = length / 5;
    for (Voice* channel : {&left, &right}) {
        channel->resize(length);
        for (size_t i = 0; i < fade; ++i) {
            (*channel)[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
        }
    }
}

void Sound::Normalise(double peak) {
    // One gain serves both channels, which keeps the balance between left and right.
    const float gain = static_cast<float>(peak) / PeakOf(*this);
    for (Voice* channel : {&left, &right}) {
        for (float& sample : *channel) sample *= gain;
    }
}

}  // namespace tilewyrm::sounds
