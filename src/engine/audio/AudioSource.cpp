/*
 * Starts and stops a clip through the mixer and keeps its own end time, from which IsPlaying
 * answers. Play and SetClip both stop the current sound first.
 */
#include "engine/audio/AudioSource.h"

#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/layout/Props.h"

namespace tilewyrm {

void AudioSource::Load(const Props& props) {
    if (props.Has("clip")) clip = &AudioClip::Load(props.String("clip"));
    loop = props.Flag("loop");
}

void AudioSource::SetClip(const AudioClip& value) {
    Stop();
    clip = &value;
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    // Must come before `playsUntil` is overwritten, because Stop relies on the old value to tell
    // whether the old voice still plays.
    Stop();
    // A clip of 1.5 s started at 10 ends at 11.5; a loop never ends by itself.
    playsUntil = loop ? std::numeric_limits<double>::infinity() : Time::Now() + clip->Seconds();
    voice = loop ? Mixer::Instance().PlayLoop(*clip) : Mixer::Instance().PlayOnce(*clip);
}

void AudioSource::Stop() {
    if (IsPlaying()) Mixer::Instance().Stop(voice);
    playsUntil = 0;
}

bool AudioSource::IsPlaying() const {
    return Time::Now() < playsUntil;
}

}  // namespace tilewyrm
