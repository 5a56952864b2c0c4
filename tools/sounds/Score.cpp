/*
 * Parses written notes and chords and mixes the voices they call for into one stereo sound. Melody
 * and Accompany turn words into semitone numbers for Play, which finds the frequency, has the
 * player's instrument render it and adds the result; Drum adds its voice directly. Positions count
 * from the start of the recording, so parts may overlap. All strikes draw on one generator with a
 * fixed seed, so reordering calls changes the loudness of single notes.
 */
#include "sounds/Score.h"

#include <array>
#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

namespace tilewyrm::sounds {
namespace {

constexpr unsigned kTouchSeed = 2026;
constexpr int kOctave = 12;
constexpr int kConcertA = 69;    // notes are numbered in semitones, as MIDI does
constexpr int kLowestRoot = 52;  // chords stand on E3 or just above, so that they move by small steps

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Takes a name such as "C", "F#" or "Bb" off the front of the text, and gives its semitones above C.
int TakePitchClass(std::string_view& text) {
    constexpr std::array kFromA{9, 11, 0, 2, 4, 5, 7};
    // Letters outside A to G make `at` throw. The result may leave 0 to 11: "Cb" gives -1.
    const int natural = kFromA.at(static_cast<size_t>(text.front() - 'A'));
    text.remove_prefix(1);
    const int shift = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (shift != 0) text.remove_prefix(1);
    return natural + shift;
}

int NoteOf(std::string_view name) {
    const int pitchClass = TakePitchClass(name);
    // Only the digit after the pitch class is read, so a trailing length does no harm. "A4" gives
    // 9 + 12 * 5 = 69.
    return pitchClass + kOctave * (name.front() - '0' + 1);
}

int ChordTone(std::string_view chord, int tone) {
    // Adding five octaves keeps the left side of % positive, even for "Cb". E gives 52 + 12 % 12 =
    // 52, and C gives 52 + 8 = 60.
    const int root = kLowestRoot + (TakePitchClass(chord) + 5 * kOctave - kLowestRoot) % kOctave;
    // The root is already cut off, so only the chord's suffix is compared; any suffix but "m" and
    // "sus" counts as major.
    const int third = chord == "m" ? 3 : chord == "sus" ? 5 : 4;
    const std::array steps{0, third, 7};
    return root + steps.at(static_cast<size_t>(tone % 3)) + kOctave * (tone / 3);
}

}  // namespace

Score::Score(double beatsPerMinute, int beatsPerBar)
    : secondsPerBeat(60 / beatsPerMinute), beatsPerBar(beatsPerBar), random(kTouchSeed) {}

void Score::Melody(const Player& player, int firstBar, std::string_view notes) {
    double beat = firstBar * beatsPerBar;
    for (const std::string& word : Words(notes)) {
        // The comparison is exact, which suits lengths such as .5 or .25 that add up without
        // rounding.
        const bool onBarLine = std::fmod(beat, beatsPerBar) == 0;
        if (word == "|") {
            if (!onBarLine) throw std::invalid_argument("a bar has the wrong length in: " + std::string(notes));
            continue;
        }
        const size_t colon = word.find(':');
        const double beats = colon == std::string::npos ? 1 : std::stod(word.substr(colon + 1));
        if (word.front() != 'r') Play(player, NoteOf(word), beat, beats, onBarLine ? 1 : 0.86);
        beat += beats;
    }
}

void Score::Accompany(const Player& player, int firstBar, std::string_view chords, const std::vector<Figure>& figures) {
    double barStart = firstBar * beatsPerBar;
    for (const std::string& chord : Words(chords)) {
        for (const Figure& figure : figures) {
            Play(player, ChordTone(chord, figure.tone), barStart + figure.beat, figure.beats, figure.accent);
        }
        barStart += beatsPerBar;
    }
}

void Score::Drum(const Voice& hit, double gain, double pan, int firstBar, int bars, const std::vector<double>& beats) {
    for (int bar = firstBar; bar < firstBar + bars; ++bar) {
        for (const double beat : beats) sound.Add(hit, SecondsOf(bar) + beat * secondsPerBeat, gain * Touch(), pan);
    }
}

double Score::SecondsOf(int bars) const {
    return bars * beatsPerBar * secondsPerBeat;
}

void Score::Play(const Player& player, int note, double beat, double beats, double accent) {
    // An octave doubles the frequency: note 76 lies 7 semitones above A, so 440 * 2^(7/12) is
    // about 659 Hz.
    const double frequency = 440 * std::exp2(player.octave + static_cast<double>(note - kConcertA) / kOctave);
    sound.Add(player.instrument(frequency, beats * secondsPerBeat), beat * secondsPerBeat,
              player.gain * accent * Touch(), player.pan);
}

/// No hand strikes twice with the same force.
double Score::Touch() {
    return 0.88 + 0.12 * static_cast<double>(random()) / std::minstd_rand::max();
}

}  // namespace tilewyrm::sounds
