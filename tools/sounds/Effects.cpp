/*
 * Builds the short sound effects from raw voices and small scores, and returns them as named
 * clips. Each function layers its voices, placing raw ones by seconds and melodies by bars and
 * beats, and then hands the mix to Finish. There the gains of the layers matter only relative to
 * each other, because the mix is scaled to the peak given for that effect.
 */
#include "sounds/Clips.h"
#include "sounds/Score.h"

// The tuneful effects keep to the notes that both pieces of music share, so they never clash with either.
namespace tilewyrm::sounds {
namespace {

/// A score on which a beat lasts `seconds`.
Score Jingle(double seconds) {
    // The score takes beats a minute, so 0.05 seconds become 1200. With four beats to a bar, bar 1
    // of such a jingle starts at 0.2 seconds.
    return {60 / seconds, 4};
}

// Reverberation comes first because it changes both the tail and the peak; scaling comes last so
// that the peak holds for the finished sound.
Sound Finish(Sound sound, double peak, double wetness = 0) {
    if (wetness > 0) sound.Reverberate(wetness);
    sound.TrimTail();
    sound.Normalise(peak);
    return sound;
}

Sound ButtonPop() {
    Sound sound;
    sound.Add(Slide(380, 790, 0.1), 0, 1);
    sound.Add(WoodBlock(1570), 0, 0.15);
    return Finish(sound, 0.36);
}

Sound TileKnock() {
    Sound sound;
    sound.Add(WoodBlock(880), 0, 1);
    sound.Add(Slide(520, 330, 0.08), 0, 0.55);
    sound.Add(Air(3000, 2200, 0.02, 0.1), 0, 0.25);
    return Finish(sound, 0.42);
}

Sound TripleSparkle() {
    Score score = Jingle(0.055);
    // The slide lasts two beats of 0.055 seconds, so it ends just as marimba and chime meet on E6.
    score.sound.Add(Slide(300, 1040, 0.11), 0, 0.7);
    score.Melody({Marimba, 0.7, -0.2}, 0, "G5 C6 E6");
    score.Melody({Chime, 0.5, 0.25}, 0, "r:2 E6 G6 C7:2");
    score.sound.Add(Air(3500, 6500, 0.3, 0.2), 0.05, 0.07);
    return Finish(score.sound, 0.48, 0.35);
}

Sound ChestOpening() {
    Score score = Jingle(0.05);
    score.sound.Add(WoodBlock(330), 0, 1.1);
    score.sound.Add(WoodBlock(440), 0.09, 0.9);
    score.sound.Add(Air(500, 3500, 0.5, 0.6), 0.1, 0.2);
    // The run starts in bar 1, at 0.2 seconds, after both knocks. Its eight notes fill two bars,
    // and the music box chord enters in bar 3, at 0.6 seconds.
    score.Melody({Harp, 0.3, -0.3}, 1, "C4 E4 G4 A4 C5 E5 G5 A5");
    score.Accompany({MusicBox, 0.35, 0.3, 2}, 3, "C", {{0, 0, 4}, {0.5, 1, 4}, {1, 2, 4}});
    return Finish(score.sound, 0.5, 0.5);
}

Sound ProgressClimb() {
    Score score = Jingle(0.07);
    score.Melody({Marimba, 1}, 0, "C5 D5 E5 G5 A5 C6 D6 E6");
    return Finish(score.sound, 0.36, 0.2);
}

Sound CoinClink() {
    Score score = Jingle(0.05);
    score.sound.Add(WoodBlock(3100), 0, 0.3);
    // The notes start at 0, 0.05 and 0.075 seconds, close enough to be heard as one clink.
    score.Melody({Chime, 1}, 0, "G6 E7:.5 C7");
    return Finish(score.sound, 0.3, 0.15);
}

Sound ClothCoinTwinkle() {
    Score score = Jingle(0.06);
    score.Melody({Harp, 0.5, -0.2}, 0, "A5");
    score.Melody({Chime, 0.8, 0.2}, 0, "r D6 A6");
    return Finish(score.sound, 0.3, 0.3);
}

Sound LevelLostSigh() {
    Score score = Jingle(0.24);
    score.Melody({Flute, 0.5, 0.15}, 0, "E5 D5 B4 A4:3");
    score.Melody({Marimba, 0.5, -0.2}, 0, "C5 B4 G4 E4");
    // The chord is rolled: its notes enter 0.15 beats, or 36 milliseconds, apart, beneath the
    // flute's last long note on beat 3.
    score.Accompany({Harp, 0.3}, 0, "Am", {{3, 0, 2}, {3.15, 1, 2}, {3.3, 2, 2}});
    return Finish(score.sound, 0.48, 0.45);
}

Sound NoMatchShrug() {
    Score score = Jingle(0.16);
    score.Melody({Horn, 0.5}, 0, "F4 D4:2");
    score.Melody({Pizzicato, 0.6}, 0, "D4 A3");
    return Finish(score.sound, 0.42, 0.25);
}

Sound MatchFoundCall() {
    Score score = Jingle(0.11);
    score.Melody({Horn, 0.6, -0.2}, 0, "G4 G4 C5:4");
    score.Melody({Horn, 0.4, 0.2}, 0, "E4 E4 G4:4");
    // The two beats of rest bring the chime in with the horns' long chord.
    score.Melody({Chime, 0.3}, 0, "r:2 C6");
    return Finish(score.sound, 0.46, 0.4);
}

Sound FeedingGulp() {
    Score score = Jingle(0.08);
    score.sound.Add(Slide(420, 240, 0.08), 0, 0.8);
    // Starts 10 milliseconds before the first slide ends, so the fall runs into the rise without a
    // gap.
    score.sound.Add(Slide(280, 660, 0.12), 0.07, 1);
    score.Melody({Chime, 0.35}, 0, "r:2 A5");
    return Finish(score.sound, 0.38, 0.15);
}

Sound GrowthFanfare() {
    Score score = Jingle(0.09);
    // Harp and flute both reach their long note on beat 4, which is where bar 1 begins and horn
    // and chime join in.
    score.Melody({Harp, 0.4, -0.3}, 0, "C4 G4 C5 E5 G5:3");
    score.Melody({Flute, 0.45}, 0, "C5 E5 G5 A5 C6:6");
    score.Melody({Horn, 0.3, -0.2}, 1, "E5:6");
    score.Melody({Chime, 0.3, 0.35}, 1, "C6 E6 G6 C7 G6 C7:2");
    return Finish(score.sound, 0.52, 0.5);
}

Sound AttackWhoosh() {
    Sound sound;
    sound.Add(Air(350, 2400, 0.32, 0.45), 0, 1, -0.2);
    sound.Add(Air(180, 700, 0.28, 0.35), 0.02, 0.7, 0.2);
    return Finish(sound, 0.45);
}

Sound HitThump() {
    Sound sound;
    sound.Add(Slide(340, 95, 0.2), 0, 1);
    // A crest of 0.03 puts the loudest moment about 4 milliseconds in, which makes the noise a
    // blow; AttackWhoosh uses 0.45 and 0.35 to swell instead.
    sound.Add(Air(1500, 450, 0.13, 0.03), 0, 0.9);
    sound.Add(WoodBlock(410), 0, 0.4);
    return Finish(sound, 0.52);
}

Sound CriticalCrash() {
    Score score = Jingle(0.05);
    score.sound.Add(Slide(420, 60, 0.42), 0, 1.1);
    score.sound.Add(Air(3200, 300, 0.45, 0.015), 0, 1);
    score.Melody({Chime, 0.4, 0.3}, 0, "A5 E6 A6:2");
    score.Melody({Pizzicato, 0.5, -0.3}, 0, "A3");
    return Finish(score.sound, 0.56, 0.3);
}

}  // namespace

// The names become file names, so they must differ from each other and from those of the music, or
// one clip would overwrite another.
std::vector<Clip> ComposeEffects() {
    return {
        {"BtnCommon", ButtonPop()},
        {"DestroyBtn", TripleSparkle()},
        {"PointBtn", TileKnock()},
        {"OpenBox", ChestOpening()},
        {"progress", ProgressClimb()},
        {"GetCoin", CoinClink()},
        {"GetClothCoin", ClothCoinTwinkle()},
        {"LevelFail", LevelLostSigh()},
        {"matchFail", NoMatchShrug()},
        {"matchSuccess", MatchFoundCall()},
        {"Upgrade", FeedingGulp()},
        {"UpgradePart", GrowthFanfare()},
        {"Attack", AttackWhoosh()},
        {"Hit", HitThump()},
        {"Critical", CriticalCrash()},
    };
}

}  // namespace tilewyrm::sounds
