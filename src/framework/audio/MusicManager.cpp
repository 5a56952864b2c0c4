/*
 * Plays music through one looping source and effects through a pool of sources that grows on
 * demand. The free functions reach the manager through the engine service that Awake fills in, and
 * leave the sound alone when there is none. A sound's enum value is its index in the clip list.
 */
#include "framework/audio/MusicManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/layout/Props.h"
#include "framework/record/DataManager.h"

namespace tilewyrm {

MusicManager* MusicManager::Instance() {
    return Engine::Service<Ref<MusicManager>>().Get();
}

void MusicManager::Load(const Props& props) {
    for (const std::string& name : props.Strings("clips")) currAduioClip.push_back(&AudioClip::Load(name));
}

void MusicManager::Awake() {
    Engine::Service<Ref<MusicManager>>() = this;
    bg = &GetNode().Add<AudioSource>();
    bg->loop = true;
}

void MusicManager::SetMusicBGM(MusicAudio piece) {
    // The clip is set even with music off, so that a later OpenMusicBGM starts the piece chosen
    // last.
    bg->SetClip(ClipOf(piece));
    if (Player().music) bg->Play();
}

void MusicManager::SetMusicAudio(MusicAudio effect) {
    if (!Player().audio) return;
    AudioSource& source = IdleEffectSource();
    source.SetClip(ClipOf(effect));
    source.Play();
}

void MusicManager::OpenMusicBGM() {
    bg->Play();
}

void MusicManager::CloseMusicBgm() {
    bg->Stop();
}

// BtnCommon has the value 2 and so takes the third clip; a list too short for the sound makes at()
// throw.
const AudioClip& MusicManager::ClipOf(MusicAudio sound) const {
    return *currAduioClip.at(static_cast<size_t>(sound));
}

AudioSource& MusicManager::IdleEffectSource() {
    for (AudioSource* source : audioEff) {
        if (!source->IsPlaying()) return *source;
    }
    // Sources are kept for reuse, so the pool grows only when all of them are busy.
    return *audioEff.emplace_back(&GetNode().CreateChild("audioEff").Add<AudioSource>());
}

void PlaySound(MusicAudio effect) {
    if (MusicManager* manager = MusicManager::Instance()) manager->SetMusicAudio(effect);
}

void PlayMusic(MusicAudio piece) {
    if (MusicManager* manager = MusicManager::Instance()) manager->SetMusicBGM(piece);
}

void SwitchMusic(bool on) {
    // Stored before the manager is looked up, so the setting changes even in a scene without one.
    Player().music = on;
    MusicManager* manager = MusicManager::Instance();
    if (!manager) return;
    if (on) {
        manager->OpenMusicBGM();
    } else {
        manager->CloseMusicBgm();
    }
}

}  // namespace tilewyrm
