#pragma once

#include <random>
#include <string_view>
#include <vector>

#include "sounds/Instruments.h"

namespace tilewyrm::sounds {

/// A player's instrument and place in the mix.
struct Player {
    Instrument instrument;
    double gain;
    double pan = 0;
    int octave = 0;
};

/// One note of an accompaniment that is repeated in every bar: `tone` picks it from that bar's chord, where 0 is the
/// root, 1 the third, 2 the fifth, 3 the root an octave up, and so on.
struct Figure {
    double beat;
    int tone;
    double beats;
    double accent = 1;
};

/// Turns written music into a recording.
///
/// A melody is notes with their lengths in beats, "E5:1.5 F#5:.5 r:1" ("r" rests, no length is one beat), and bar
/// lines "|", which are checked. A progression is one chord a bar: "C Em F Gsus".
class Score {
public:
    Score(double beatsPerMinute, int beatsPerBar);

    void Melody(const Player& player, int firstBar, std::string_view notes);
    void Accompany(const Player& player, int firstBar, std::string_view chords, const std::vector<Figure>& figures);
    void Drum(const Voice& hit, double gain, double pan, int firstBar, int bars, const std::vector<double>& beats);

    double SecondsOf(int bars) const;

    Sound sound;

private:
    void Play(const Player& player, int note, double beat, double beats, double accent);
    double Touch();

    double secondsPerBeat;
    int beatsPerBar;
    std::minstd_rand random;
};

}  // namespace tilewyrm::sounds
