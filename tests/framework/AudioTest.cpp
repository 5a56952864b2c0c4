/*
 * Checks which clips play on which sources, and how the SDL mixer follows them. The fixture builds
 * the MusicManager prefab; the tests ask for sounds through PlaySound and PlayMusic, then read the
 * music source on the manager's own node and the effect sources on its children. Tests that need a
 * device restart the engine with a chosen driver and run a few frames before they look at the
 * mixer.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "framework/Components.h"
#include "framework/audio/MusicManager.h"
#include "framework/extras/BoxPlayAudio.h"
#include "framework/record/DataManager.h"
#include "support/EngineTest.h"

namespace tilewyrm {
namespace {

// Counts up to Critical, so a sound with a higher value would be left out of the loop over the
// clips.
constexpr int kSoundCount = static_cast<int>(MusicAudio::Critical) + 1;

class AudioTest : public EngineTest {
protected:
    AudioTest() { Build(); }

    void Build() {
        RegisterFrameworkComponents(ComponentRegistry::Instance());
        manager = Layout::Instantiate("UIPrefab/Common/MusicManager", Scene::Instance().Root()).Get<MusicManager>();
    }

    void RestartWithDriver(const char* driver) {
        // The hint has to be set before the restart, because SDL reads it when audio is
        // initialised; the override priority also beats an environment variable. Build then sets
        // manager anew.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        config.audio = true;
        Restart();
        Build();
    }

    AudioSource& Music() const { return *manager->Bind<AudioSource>("."); }
    AudioSource& Effect(int index) const { return *manager->GetNode().Child(index).Get<AudioSource>(); }
    int EffectCount() const { return manager->GetNode().ChildCount(); }

    MusicManager* manager = nullptr;
};

/// A loop clicks where its end does not run on into its start: the jump there must be no bigger than the music's own
/// steps from one sample to the next nearly always are.
void ExpectSeamless(std::span<const int16_t> samples) {
    int channels = 0;
    // Fails unless a device is open. Samples are interleaved, so neighbours within one channel lie
    // this many entries apart.
    ASSERT_TRUE(Mix_QuerySpec(nullptr, nullptr, &channels));
    ASSERT_GT(samples.size(), 2u * channels);
    std::vector<int> steps;
    for (size_t i = channels; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - channels]));
    // Takes the step at the 99.9th percentile: of 10000 steps, the 9 largest are set aside, so a
    // few sharp attacks don't hide a click at the seam.
    const auto usual = steps.begin() + static_cast<ptrdiff_t>(steps.size() * 0.999);
    std::nth_element(steps.begin(), usual, steps.end());
    for (int channel = 0; channel < channels; ++channel) {
        const int seam = std::abs(samples[channel] - samples[samples.size() - channels + channel]);
        EXPECT_LE(seam, *usual) << "channel " << channel;
    }
}

TEST_F(AudioTest, EffectsTakeTheOldestIdleSourceBeforeANewOne) {
    PlaySound(MusicAudio::BtnCommon);
    PlaySound(MusicAudio::LevelFail);
    Advance(0.5);
    // By now the button sound has ended and LevelFail has not, so Hit reuses source 0 and no third
    // source is made.
    PlaySound(MusicAudio::Hit);
    ASSERT_EQ(EffectCount(), 2);
    EXPECT_EQ(Effect(0).Clip(), &AudioClip::Load("Audio/Hit"));
    EXPECT_TRUE(Effect(1).IsPlaying());

    Player().audio = false;
    // Both sources are still busy, so a sound that did play would show up as a third one.
    PlaySound(MusicAudio::Hit);
    EXPECT_EQ(EffectCount(), 2);
}

TEST_F(AudioTest, MusicThatIsOffWaitsInPlaceAndThenLoops) {
    Player().music = false;
    // With music off the clip is still assigned, which is what OpenMusicBGM starts later.
    PlayMusic(MusicAudio::FightBGM);
    EXPECT_FALSE(Music().IsPlaying());

    manager->OpenMusicBGM();
    engine->Step(1000);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Clip(), &AudioClip::Load("Audio/FightBGM"));

    manager->CloseMusicBgm();
    EXPECT_FALSE(Music().IsPlaying());
    Player().music = true;
    PlayMusic(MusicAudio::BGM);
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(AudioTest, AnAnimationsOwnSoundIgnoresTheSettings) {
    Player().audio = false;
    const Node& box = Layout::InstantiateText(
        R"({"AudioSource": {"clip": "Audio/OpenBox", "enabled": false}, "BoxPlayAudio": {"audis": "."}})", "box",
        Scene::Instance().Root());
    box.Get<BoxPlayAudio>()->OnPlayAudio();
    EXPECT_TRUE(box.Get<AudioSource>()->IsPlaying());
}

TEST_F(AudioTest, TheDeviceOpensAfterTheFirstFrameAndTakesUpTheMusic) {
    RestartWithDriver("dummy");
    PlayMusic(MusicAudio::BGM);
    Frames(1);
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
    Frames(3);
    EXPECT_TRUE(Mix_PlayingMusic());

    // The 32 calls end with 16 channels in use, twice the mixer's default of 8. Mix_Playing counts
    // paused channels too, so pausing does not lower the number.
    for (int i = 0; i < 2 * MIX_CHANNELS; ++i) {
        PlaySound(MusicAudio::LevelFail);
        PlaySound(MusicAudio::LevelFail);
        Frames(1);
        Mix_Pause(-1);  // so that none ends, however slow this machine is
    }
    EXPECT_EQ(Mix_Playing(-1), 2 * MIX_CHANNELS);

    manager->SetActive(false);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, WithoutADeviceTheGamePlaysSilently) {
    // No driver has this name, so opening the device fails; the sources must still report that
    // they play.
    RestartWithDriver("none such");
    PlayMusic(MusicAudio::BGM);
    Frames(4);
    PlaySound(MusicAudio::Hit);
    EXPECT_TRUE(log.Contains("playing without sound"));
    EXPECT_TRUE(Music().IsPlaying() && Effect(0).IsPlaying());
}

TEST_F(AudioTest, EverySoundHasAClipOfItsOwnThatIsAudibleAndDoesNotClip) {
    RestartWithDriver("dummy");
    // Gets the device opened, which Mix_LoadWAV needs in order to convert a file to the output
    // format.
    PlayMusic(MusicAudio::BGM);
    Frames(4);
    std::set<const AudioClip*> clips;
    for (int sound = 0; sound < kSoundCount; ++sound) {
        // With music off, PlayMusic only assigns the clip, which serves here to look up the clip
        // of each sound.
        Player().music = false;
        PlayMusic(static_cast<MusicAudio>(sound));
        const AudioClip& clip = *Music().Clip();
        SCOPED_TRACE(clip.File());
        EXPECT_TRUE(clips.insert(&clip).second);
        // Holds in both directions: sounds up to FightBGM last at least 20 seconds, and later ones
        // are shorter.
        EXPECT_EQ(clip.Seconds() >= 20, sound <= static_cast<int>(MusicAudio::FightBGM));

        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(clip.File().c_str()),
                                                                         Mix_FreeChunk);
        ASSERT_TRUE(chunk);
        // Reads the buffer as signed 16-bit samples, so the device must be open in that format;
        // alen is in bytes.
        const std::span samples(reinterpret_cast<const int16_t*>(chunk->abuf), chunk->alen / sizeof(int16_t));
        int peak = 0;
        // The sample is widened to int first, so the absolute value of -32768 does not overflow.
        for (const int16_t sample : samples) peak = std::max(peak, std::abs(sample));
        EXPECT_GT(peak, 0.2 * INT16_MAX);
        EXPECT_LT(peak, 0.7 * INT16_MAX);
        if (clip.Seconds() >= 20) ExpectSeamless(samples);
    }
}

}  // namespace
}  // namespace tilewyrm
