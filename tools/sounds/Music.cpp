/*
 * Holds the two pieces of background music as text and tables and renders them to looping clips.
 * Each piece is built from sections of sixteen bars: chord names drive the accompaniment, note
 * strings the melodies, and drums are given by beats. Everything is added to one score, which Loop
 * then reverberates, closes and scales. Chords and melodies of a section must therefore fill the
 * same sixteen bars.
 */
#include "sounds/Clips.h"
#include "sounds/Score.h"

namespace tilewyrm::sounds {
namespace {

constexpr int kSectionBars = 16;
constexpr double kMusicPeak = 0.28;  // leaves room for the effects on top

Sound Loop(Score& score, int sections, double wetness) {
    score.sound.Reverberate(wetness);
    // The length comes from the bars, not from the last sound: three waltz sections are 144 beats
    // at 104 a minute, about 83.1 seconds. Reverberation is added before this step so that the
    // loop is closed with its tail included.
    score.sound.CloseLoop(score.SecondsOf(sections * kSectionBars));
    score.sound.Normalise(kMusicPeak);
    return score.sound;
}

/// A lullaby waltz in C: the tune on a music box, a flute's answer, and the tune again as a duet.
Sound HomeWaltz() {
    // One chord for each bar, sixteen in all.
    constexpr auto kTuneChords = "C Em F C Dm Am F G C Em F C F G C C";
    // A number after the colon is the length in beats, 1 if left out, and r is a rest. Each bar
    // must add up to three beats, as in 1.5 + .5 + 1 for the first.
    constexpr auto kTune =
        "E5:1.5 D5:.5 C5 | G5:2 E5 | A5:1.5 G5:.5 F5 | G5:2 E5 | F5:1.5 E5:.5 D5 | E5 C5 A4 | C5 D5 F5:.5 E5:.5 | "
        "D5:3 | E5:1.5 D5:.5 C5 | G5:2 B5 | C6:1.5 B5:.5 A5 | G5:2 E5 | F5 A5 G5:.5 F5:.5 | D5:1.5 E5:.5 D5 | "
        "C5:3 | r:3 |";
    // Moves mostly where the tune holds still: in the second bar it waits one beat and enters
    // under the long G5.
    constexpr auto kDescant =
        "r:3 | r B5 G5 | C6:3 | r E6 C6 | A5:3 | r A5 C6 | A5:3 | B5 G5:.5 A5:.5 B5 | "
        "C6:3 | r E6:2 | F6:3 | E6 C6 G5 | A5 C6:2 | B5:3 | C6 G5 E5 | C5 E5:.5 G5:.5 F5 |";
    constexpr auto kAnswerChords = "Am Em F C Dm G C C F G Em Am Dm F Gsus G";
    constexpr auto kAnswer =
        "A4 C5 E5 | G5:2 E5 | F5 E5:.5 F5:.5 A5 | G5:3 | F5 A5 F5 | D5:1.5 E5:.5 F5 | E5:2 G5 | E5:2 r | "
        "A5:2 C6 | B5:1.5 A5:.5 G5 | G5 E5 B4 | C5:2 E5 | D5 F5 A5 | A5 G5 F5 | D5:3 | r B4 D5 |";
    const std::vector<Figure> lilt{{0, 0, 2}, {1, 2, 1, 0.6}, {1, 4, 1, 0.5}, {2, 2, 1, 0.5}, {2, 3, 1, 0.45}};
    // Six steps half a beat apart keep the harp flowing, where the lilt above plays on the three
    // beats only.
    const std::vector<Figure> ripple{{0, 0, 2},        {0.5, 2, 1, 0.6}, {1, 3, 1, 0.7},
                                     {1.5, 4, 1, 0.6}, {2, 3, 1, 0.6},   {2.5, 2, 0.5, 0.5}};
    const Player harp{Harp, 0.3, -0.35};
    const Player flute{Flute, 0.46, 0.1};

    Score score(104, 3);
    const auto section = [&](int bar, std::string_view chords, const std::vector<Figure>& harpFigures, double warmth) {
        score.Accompany(harp, bar, chords, harpFigures);
        score.Accompany({Bass, 0.3, 0, -1}, bar, chords, {{0, 0, 3}});
        // The strings hold 2.9 of the 3 beats, and their slow release covers the short gap before
        // the next chord. The notes of the chord are split between two players set apart by 0.5
        // and -0.5.
        score.Accompany({Strings, warmth, 0.5}, bar, chords, {{0, 1, 2.9}, {0, 3, 2.9, 0.7}});
        score.Accompany({Strings, warmth, -0.5}, bar, chords, {{0, 2, 2.9}});
    };
    section(0, kTuneChords, lilt, 0.06);
    score.Melody({MusicBox, 0.68, 0.15}, 0, kTune);
    // The tune rests in its sixteenth bar, and these three beats fill it, stepping down towards
    // the A4 on which the answer begins.
    score.Melody({MusicBox, 0.34, 0.4}, kSectionBars - 1, "G5:.5 E5:.5 C5 B4 |");

    section(kSectionBars, kAnswerChords, ripple, 0.1);
    score.Melody(flute, kSectionBars, kAnswer);

    section(2 * kSectionBars, kTuneChords, ripple, 0.1);
    score.Melody(flute, 2 * kSectionBars, kTune);
    score.Melody({MusicBox, 0.27, 0.45}, 2 * kSectionBars, kDescant);
    // Plays on the second and third beats, as beats count from 0, and stays out of the last bar so
    // that the piece thins before it starts over.
    score.Drum(Air(5200, 6000, 0.09, 0.25), 0.03, -0.5, 2 * kSectionBars, kSectionBars - 1, {1, 2});
    return Loop(score, 3, 0.6);
}

/// A brisk, playful march in A minor: a marimba leads, then a horn takes the tune under a flute.
Sound ArenaMarch() {
    constexpr auto kChords = "Am Am F G Am C Dm E F G Em Am F G Esus E";
    constexpr auto kTune =
        "A4:.5 A4:.5 C5:.5 E5:.5 A5 E5 | G5:.5 E5:.5 D5:.5 C5:.5 E5:2 | F5:.5 F5:.5 E5:.5 F5:.5 A5 F5 | "
        "G5:.5 F5:.5 E5:.5 D5:.5 B4:2 | A4:.5 A4:.5 C5:.5 E5:.5 A5 B5 | C6:.5 B5:.5 A5:.5 G5:.5 E5:2 | "
        "F5 A5:.5 F5:.5 D5 F5 | E5:1.5 D5:.5 B4 G#4 | A4 C5 F5:1.5 E5:.5 | D5 B4 G5:1.5 F5:.5 | "
        "E5 G5 B5:1.5 G5:.5 | A5:1.5 G5:.5 E5:2 | F5:.5 G5:.5 A5 C6 A5 | G5:.5 A5:.5 B5 G5 D5 | "
        "E5:1.5 E5:.5 A5 B5 | G#5:2 E5:.5 D5:.5 C5:.5 B4:.5 |";
    const std::vector<Figure> stride{{0, 0, 0.9}, {1.5, 0, 0.4, 0.7}, {2, 2, 0.9, 0.8}, {3, 0, 0.6, 0.8}};
    const std::vector<Figure> gallop{{0, 0, 0.5}, {0.5, 2, 0.5, 0.6}, {1, 3, 0.5, 0.8}, {1.5, 2, 0.5, 0.6},
                                     {2, 1, 0.5}, {2.5, 2, 0.5, 0.6}, {3, 3, 0.5, 0.8}, {3.5, 2, 0.5, 0.6}};

    Score score(132, 4);
    // Both sections share one accompaniment; only the instruments that carry the tune change.
    for (const int bar : {0, kSectionBars}) {
        score.Accompany({Bass, 0.36, 0, -1}, bar, kChords, stride);
        score.Accompany({Pizzicato, 0.32, -0.4}, bar, kChords, gallop);
        score.Accompany({Strings, 0.1, 0.45}, bar, kChords, {{0, 1, 3.7}, {0, 2, 3.7}, {0, 3, 3.7, 0.7}});
        score.Drum(Slide(170, 62, 0.24), 0.36, 0, bar, kSectionBars, {0, 2});
        score.Drum(Air(1900, 1300, 0.13, 0.03), 0.17, 0.15, bar, kSectionBars, {1, 3});
        score.Drum(Air(5600, 6400, 0.06, 0.2), 0.05, 0.55, bar, kSectionBars, {0.5, 1.5, 2.5, 3.5});
        // Bars 7 and 15 count from 0, so a fill closes each half of a section and the last one
        // leads back into the loop.
        for (const int fill : {7, 15}) {
            score.Drum(Slide(260, 150, 0.18), 0.3, -0.25, bar + fill, 1, {2.5, 3, 3.25, 3.5});
        }
    }
    // The music box doubles the marimba quietly, note for note, to brighten it.
    score.Melody({Marimba, 0.7, 0.15}, 0, kTune);
    score.Melody({MusicBox, 0.2, -0.1}, 0, kTune);
    // The same string serves again sixteen bars later, so a change to the tune is heard in both
    // sections.
    score.Melody({Horn, 0.42, -0.15, -1}, kSectionBars, kTune);
    score.Melody({Flute, 0.3, 0.25}, kSectionBars, kTune);
    return Loop(score, 2, 0.35);
}

}  // namespace

std::vector<Clip> ComposeMusic() {
    return {{"BGM", HomeWaltz()}, {"FightBGM", ArenaMarch()}};
}

}  // namespace tilewyrm::sounds
