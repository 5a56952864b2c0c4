/*
 * Reads an index from the node's name and stores the matching avatar number when the toggle turns
 * on.
 */
#include "framework/extras/GameSettingToggle.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Node.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/MusicManager.h"
#include "framework/record/DataManager.h"

namespace tilewyrm {

void GameSettingToggle::Awake() {
    tog = Bind<Toggle>(".");
}

void GameSettingToggle::Start() {
    const auto index = ParseNumber<int>(GetNode().Name());
    if (!index) throw Error("{}: the name must be a whole number", GetNode().Path());

    tog->OnValueChanged([index](bool on) {
        // A toggle going off must not write, or it could replace another toggle's pick.
        if (!on) return;
        PlaySound(MusicAudio::BtnCommon);
        Player().icon = *index + 1;
    });
}

}  // namespace tilewyrm
