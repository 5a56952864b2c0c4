/*
 * Synthesises single notes and noises as lists of samples. Struck and plucked instruments go
 * through Strike, a sum of overtones that die away separately; blown and bowed ones go through
 * Sustain, which holds the note and lets it waver. Slide and Air make their own waves. All of them
 * end in Render, which asks a function of time for one sample after another.
 */
#include "sounds/Instruments.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>

namespace tilewyrm::sounds {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestPartial = 12000;  // anything above only adds glare
constexpr unsigned kNoiseSeed = 7;

// Calls the wave exactly once per sample and in order of time. Sustain, Slide and Air rely on
// this, since their waves carry phase or filter state from one call to the next.
template <class Wave>
Voice Render(double seconds, Wave wave) {
    Voice voice(SamplesIn(seconds));
    for (size_t i = 0; i < voice.size(); ++i) {
        voice[i] = static_cast<float>(wave(static_cast<double>(i) / kSampleRate));
    }
    return voice;
}

/// Rises smoothly from 0 to 1 as `time` goes from 0 to `length`.
double Ramp(double time, double length) {
    // Clamping lets callers pass times before the start or after the end. The length must not be
    // 0, or 0 / 0 would put a NaN into the voice.
    const double x = std::clamp(time / length, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

/// One overtone of a struck body. `decay` is the seconds it takes to fall to about a third.
struct Partial {
    // A multiple of the note's frequency; values that are not whole numbers sound like wood or
    // metal rather than a string.
    double ratio;
    double gain;
    double decay;
};

Voice Strike(double frequency, double ring, double attack, std::initializer_list<Partial> partials) {
    return Render(ring, [&](double time) {
        double sum = 0;
        for (const Partial& partial : partials) {
            // The Chime's 5.4 partial is kept for C7, at about 11300 Hz, but dropped for E7, at
            // about 14240 Hz.
            if (frequency * partial.ratio > kHighestPartial) continue;
            sum += partial.gain * std::exp(-time / partial.decay) * std::sin(kTurn * frequency * partial.ratio * time);
        }
        // The first ramp avoids a click at the start. The second fades the last quarter, so the
        // voice ends in silence even if a partial is still ringing.
        return sum * Ramp(time, attack) * Ramp(ring - time, ring / 4);
    });
}

/// How a blown or bowed note begins, ends and wavers.
struct Breath {
    double attack;
    double release;
    // The largest change of pitch as a fraction of the frequency: 0.004 is 0.4 percent up and
    // down.
    double vibrato;
};

/// A held note. Its upper harmonics come and go with its loudness, as a real player's do.
Voice Sustain(double frequency, double seconds, Breath breath, std::initializer_list<double> harmonics) {
    constexpr double kVibratoRate = 5.1;
    // The release is added to the held time, so a note rings a little into the next one.
    const double length = seconds + breath.release;
    double phase = 0;
    return Render(length, [&](double time) {
        // The vibrato sets in after 0.15 seconds and is full at 0.55, so short notes stay
        // straight.
        const double waver = breath.vibrato * Ramp(time - 0.15, 0.4) * std::sin(kTurn * kVibratoRate * time);
        // The phase is summed up step by step because the frequency changes; multiplying it by the
        // time would make the wave jump.
        phase += kTurn * frequency * (1 + waver) / kSampleRate;
        const double loudness =
            Ramp(time, breath.attack) * Ramp(length - time, breath.release) * (0.7 + 0.3 * std::exp(-time));
        double sum = 0;
        double number = 1;
        double brightness = 1;
        for (const double gain : harmonics) {
            sum += gain * brightness * std::sin(number++ * phase);
            // Each harmonic is damped once more than the one before. At loudness 0.5 the second
            // keeps 0.75 of its gain and the third 0.56.
            brightness *= 0.5 + 0.5 * loudness;
        }
        return sum * loudness * (1 + 12 * waver);
    });
}

// Mixes only as far as both voices reach; the first one never grows longer.
void MixInto(Voice& voice, const Voice& other, float gain) {
    for (size_t i = 0; i < std::min(voice.size(), other.size()); ++i) voice[i] += gain * other[i];
}

}  // namespace

Voice MusicBox(double frequency, double seconds) {
    // The partials at 1 and 1.002 drift slowly in and out of step, which makes the note shimmer.
    return Strike(
        frequency, seconds + 0.9, 0.003,
        {{1, 0.8, 0.8}, {1.002, 0.2, 1.0}, {2, 0.2, 0.4}, {3, 0.05, 0.2}, {4.02, 0.09, 0.12}, {6.3, 0.03, 0.04}});
}

Voice Chime(double frequency, double seconds) {
    return Strike(frequency, seconds + 0.5, 0.002,
                  {{1, 1, 0.17}, {2, 0.15, 0.1}, {2.76, 0.14, 0.06}, {5.4, 0.04, 0.02}});
}

// The length of the note is ignored, as a struck bar cannot be held; the parameter stays so that
// the function fits Instrument.
Voice Marimba(double frequency, double /*seconds*/) {
    return Strike(frequency, 0.7, 0.002, {{1, 1, 0.17}, {2, 0.06, 0.08}, {4, 0.25, 0.04}, {9.9, 0.04, 0.012}});
}

Voice Harp(double frequency, double seconds) {
    return Strike(frequency, seconds + 0.8, 0.005,
                  {{1, 1, 0.7}, {2, 0.42, 0.42}, {3, 0.2, 0.26}, {4, 0.08, 0.17}, {5, 0.05, 0.1}, {6, 0.02, 0.07}});
}

Voice Pizzicato(double frequency, double /*seconds*/) {
    return Strike(frequency, 0.45, 0.004,
                  {{1, 1, 0.13}, {2, 0.55, 0.09}, {3, 0.3, 0.06}, {4, 0.16, 0.04}, {5, 0.08, 0.03}, {7, 0.03, 0.02}});
}

// Rich in overtones, since a phone's speaker cannot play the fundamental.
Voice Bass(double frequency, double seconds) {
    return Strike(frequency, seconds + 0.1, 0.01, {{1, 1, 0.8}, {2, 0.5, 0.5}, {3, 0.22, 0.3}, {4, 0.09, 0.15}});
}

Voice Flute(double frequency, double seconds) {
    Voice voice = Sustain(frequency, seconds * 0.92, {0.06, 0.14, 0.004}, {1, 0.22, 0.1, 0.025, 0.01});
    // A short breath of noise an octave above the note, loudest after 0.04 seconds, marks the
    // start of the tone.
    MixInto(voice, Air(2 * frequency, 2 * frequency, 0.16, 0.25), 0.07f);
    return voice;
}

Voice Horn(double frequency, double seconds) {
    return Sustain(frequency, seconds * 0.85, {0.035, 0.09, 0.002}, {0.8, 0.5, 0.3, 0.17, 0.09, 0.04, 0.02});
}

// Three players, never quite in tune with one another.
Voice Strings(double frequency, double seconds) {
    const auto player = [&](double tuning) {
        return Sustain(frequency * tuning, seconds, {0.45, 0.6, 0.001}, {0.6, 0.26, 0.14, 0.07, 0.035});
    };
    Voice voice = player(1);
    MixInto(voice, player(1.0031), 0.35f);
    MixInto(voice, player(0.9974), 0.35f);
    return voice;
}

Voice Slide(double from, double to, double seconds) {
    double phase = 0;
    return Render(seconds, [&](double time) {
        const double progress = time / seconds;
        // The pitch moves fast at first and then settles: from 380 to 790 Hz it has reached about
        // 756 halfway through.
        phase += kTurn * (to + (from - to) * std::exp(-5 * progress)) / kSampleRate;
        const double loudness = Ramp(time, 0.002) * std::exp(-3.5 * progress) * Ramp(1 - progress, 0.3);
        return loudness * (std::sin(phase) + 0.15 * std::sin(2 * phase));
    });
}

Voice Air(double from, double to, double seconds, double crest) {
    constexpr double kWidth = 0.6;
    // A fixed seed gives the same noise on every run, while adding the pitch lets puffs with
    // different starts differ.
    std::minstd_rand random(kNoiseSeed + static_cast<unsigned>(from));
    double low = 0;
    double band = 0;
    double smooth = 0;
    return Render(seconds, [&](double time) {
        const double progress = time / seconds;
        const double noise = 2 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        // The pitch moves by equal ratios, as the ear hears it: from 350 to 2400 Hz it passes
        // about 917 halfway.
        const double tuning = 2 * std::sin(std::numbers::pi * from * std::pow(to / from, progress) / kSampleRate);
        low += tuning * band;
        // A resonant filter that keeps the noise around the current pitch. It uses the low value
        // just updated above, so the two lines must stay in this order.
        band += tuning * (noise - low - kWidth * band);
        smooth += std::min(1.0, 1.5 * tuning) * (band - smooth);
        const double fall = Ramp(1 - progress, 1 - crest);
        // A higher pitch lets a wider band of noise through, and the division evens out the
        // loudness. The crest must lie strictly between 0 and 1, or one of the ramps would have no
        // length.
        return smooth / std::sqrt(tuning) * Ramp(progress, crest) * fall * fall;
    });
}

Voice WoodBlock(double frequency) {
    return Strike(frequency, 0.12, 0.001, {{1, 1, 0.022}, {1.58, 0.4, 0.012}, {2.7, 0.2, 0.007}});
}

}  // namespace tilewyrm::sounds
