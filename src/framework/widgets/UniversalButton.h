#pragma once

#include "engine/ui/Button.h"
#include "framework/audio/MusicManager.h"

namespace tilewyrm {

/// A button that plays the common click sound.
class UniversalButton final : public Button {
    void Awake() override {
        OnClick([] { PlaySound(MusicAudio::BtnCommon); });
    }
};

}  // namespace tilewyrm
