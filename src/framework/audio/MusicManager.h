#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace tilewyrm {

class AudioClip;
class AudioSource;

/// The game's sounds, in the order of the manager's clip list. The first two are music.
enum class MusicAudio {
    BGM,
    FightBGM,
    BtnCommon,
    DestroyBtn,
    PointBtn,
    OpenBox,
    progress,
    GetCoin,
    GetClothCoin,
    LevelFail,
    matchFail,
    matchSuccess,
    Upgrade,
    UpgradePart,
    Attack,
    Hit,
    Critical,
};

/// Plays all sound: one looping piece of music, and as many effects at once as are asked for.
class MusicManager final : public Component {
public:
    /// Null in a scene without one.
    static MusicManager* Instance();

    /// Key: `clips`, one for each `MusicAudio`.
    void Load(const Props& props) override;

    /// Puts on a piece of music, and plays it if the player has music on.
    void SetMusicBGM(MusicAudio piece);
    /// Plays an effect once, if the player has sound on.
    void SetMusicAudio(MusicAudio effect);
    /// Starts or stops the piece that is on, whatever the player's setting.
    void OpenMusicBGM();
    void CloseMusicBgm();

private:
    void Awake() override;

    const AudioClip& ClipOf(MusicAudio sound) const;
    AudioSource& IdleEffectSource();

    std::vector<const AudioClip*> currAduioClip;
    AudioSource* bg = nullptr;
    std::vector<AudioSource*> audioEff;
};

/// Plays an effect, if the scene has a manager.
void PlaySound(MusicAudio effect);

/// Changes the music, if the scene has a manager.
void PlayMusic(MusicAudio piece);
/// Changes the player's music setting, and starts or stops the piece that is on.
void SwitchMusic(bool on);

}  // namespace tilewyrm
