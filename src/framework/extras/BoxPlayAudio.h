#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/layout/Props.h"

namespace tilewyrm {

/// Lets an animation play a sound of its own at the right moment, whatever the player's sound settings.
class BoxPlayAudio final : public Component {
public:
    void Load(const Props& props) override { audis = props.RequiredLink<AudioSource>("audis"); }

    void OnPlayAudio() {
        audis->SetEnabled(true);
        audis->Play();
    }

private:
    Ref<AudioSource> audis;
};

}  // namespace tilewyrm
