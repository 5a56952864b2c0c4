#pragma once

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace tilewyrm {

/// Plays one clip at a time. It falls silent when it is disabled.
class AudioSource final : public Component {
public:
    /// Keys: `clip`, `loop`.
    void Load(const Props& props) override;

    const AudioClip* Clip() const { return clip; }
    /// Stops what is playing.
    void SetClip(const AudioClip& value);

    /// Plays the clip from its beginning. Does nothing without a clip, or while disabled.
    void Play();
    void Stop();
    /// Goes by game time, so the answer is the same with and without a loudspeaker.
    bool IsPlaying() const;

    /// Read when playing starts.
    bool loop = false;

private:
    void OnDisable() override { Stop(); }

    const AudioClip* clip = nullptr;
    Mixer::Voice voice = 0;
    double playsUntil = 0;
};

}  // namespace tilewyrm
