#include "framework/Components.h"

#include "engine/layout/ComponentRegistry.h"
#include "framework/audio/MusicManager.h"
#include "framework/dialogs/UIRate.h"
#include "framework/dialogs/UIReceiveRewards.h"
#include "framework/events/EventManager.h"
#include "framework/extras/BoxPlayAudio.h"
#include "framework/extras/GameSettingToggle.h"
#include "framework/extras/LanagerItem.h"
#include "framework/extras/SigninGame.h"
#include "framework/extras/UINoConnect.h"
#include "framework/extras/demoLogin.h"
#include "framework/hub/UIMain.h"
#include "framework/manager/GameManager.h"
#include "framework/manager/TimeManager.h"
#include "framework/panels/FontText.h"
#include "framework/settings/UIAvatar.h"
#include "framework/settings/UIFeedback.h"
#include "framework/settings/UIGameSetting.h"
#include "framework/widgets/ItemDrags.h"
#include "framework/widgets/UniversalButton.h"
#include "framework/widgets/UniversalToggle.h"

namespace tilewyrm {

void RegisterFrameworkComponents(ComponentRegistry& registry) {
    registry.Add<BoxPlayAudio>("BoxPlayAudio");
    registry.Add<demoLogin>("demoLogin");
    registry.Add<EventManager>("EventManager");
    registry.Add<FontText>("FontText");
    registry.Add<GameManager>("GameManager");
    registry.Add<GameSettingToggle>("GameSettingToggle");
    registry.Add<ItemDrags>("ItemDrags");
    registry.Add<LanagerItem>("LanagerItem");
    registry.Add<MusicManager>("MusicManager");
    registry.Add<SigninGame>("SigninGame");
    registry.Add<TimeManager>("TimeManager");
    registry.Add<UIAvatar>("UIAvatar");
    registry.Add<UIFeedback>("UIFeedback");
    registry.Add<UIGameSetting>("UIGameSetting");
    registry.Add<UIMain>("UIMain");
    registry.Add<UINoConnect>("UINoConnect");
    registry.Add<UIRate>("UIRate");
    registry.Add<UIReceiveRewards>("UIReceiveRewards");
    registry.Add<UniversalButton>("UniversalButton");
    registry.Add<UniversalToggle>("UniversalToggle");
}

}  // namespace tilewyrm
