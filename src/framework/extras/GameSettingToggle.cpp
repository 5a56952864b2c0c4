#include "framework/extras/GameSettingToggle.h"

#include <charconv>

#include "engine/scene/Node.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/MusicManager.h"
#include "framework/record/DataManager.h"

namespace tilewyrm {

void GameSettingToggle::Awake() {
    tog = Bind<Toggle>(".");
}

void GameSettingToggle::Start() {
    const std::string& name = GetNode().Name();
    int index = 0;
    const auto [end, failure] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (failure != std::errc() || *end != '\0') throw Error("{}: the name must be a whole number", GetNode().Path());

    tog->OnValueChanged([index](bool on) {
        if (!on) return;
        PlaySound(MusicAudio::BtnCommon);
        Player().icon = index + 1;
    });
}

}  // namespace tilewyrm
