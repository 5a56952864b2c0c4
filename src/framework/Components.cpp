/*
 * Enters the framework's component classes in a registry, each under a string name. It keeps no
 * state of its own: whoever owns the registry passes it in, and has to do so before those names
 * are looked up. A new component needs its header among the includes and an Add call below.
 */
#include "framework/Components.h"

#include "engine/layout/ComponentRegistry.h"
#include "framework/audio/MusicManager.h"
#include "framework/dialogs/UIRate.h"
#include "framework/dialogs/UIReceiveRewards.h"
#include "framework/events/EventManager.h"
#include "framework/extras/BoxPlayAudio.h"
#include "framework/extras/GameSettingToggle.h"
#include "framework/extras/LanagerItem.h"
#include "framework/extras/SetCameraAndCanvas.h"
#include "framework/extras/SigninGame.h"
#include "framework/extras/UINoConnect.h"
#include "framework/extras/demoLogin.h"
#include "framework/extras/effects/AnimatorEvent.h"
#include "framework/extras/effects/EffectManager.h"
#include "framework/extras/effects/GoldEffect.h"
#include "framework/extras/effects/PlayOnGo.h"
#include "framework/extras/effects/PopupTweenAni.h"
#include "framework/extras/effects/SelfDestruct.h"
#include "framework/extras/physics/CollisionRelay.h"
#include "framework/extras/physics/Mesh2DColliderMaker.h"
#include "framework/extras/physics/MeshData.h"
#include "framework/extras/touch/DrawColliderLine.h"
#include "framework/extras/touch/GuaCaiPiao.h"
#include "framework/extras/touch/PinchZoom.h"
#include "framework/extras/touch/PolygonImage.h"
#include "framework/extras/touch/ScratchMaterials.h"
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

// Each name is a literal of its own, at present spelled exactly like its class, capitals included.
// Renaming a class therefore leaves its registered name as it was, and a change to the string
// alone changes what the component is looked up by. Both groups are in alphabetical order
// regardless of case, which puts an accidental second entry right beside the first.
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

    // Only the gallery uses these.
    registry.Add<AnimatorEvent>("AnimatorEvent");
    // This class has no include of its own name above, and neither have GoldEffectSub,
    // PhysicalCollision, ScratchCover and StrokeBlend. They come in through headers that are named
    // differently, so search for the class itself before dropping an include whose name does not
    // appear in this list, such as CollisionRelay.h or ScratchMaterials.h.
    registry.Add<CapsuleCollision2D>("CapsuleCollision2D");
    registry.Add<DrawColliderLine>("DrawColliderLine");
    registry.Add<EffectManager>("EffectManager");
    registry.Add<GoldEffect>("GoldEffect");
    registry.Add<GoldEffectSub>("GoldEffectSub");
    registry.Add<GuaCaiPiao>("GuaCaiPiao");
    registry.Add<Mesh2DColliderMaker>("Mesh2DColliderMaker");
    registry.Add<MeshData>("MeshData");
    registry.Add<PhysicalCollision>("PhysicalCollision");
    registry.Add<PinchZoom>("PinchZoom");
    registry.Add<PlayOnGo>("PlayOnGo");
    registry.Add<PolygonImage>("PolygonImage");
    registry.Add<PopupTweenAni>("PopupTweenAni");
    registry.Add<ScratchCover>("ScratchCover");
    registry.Add<SelfDestruct>("SelfDestruct");
    registry.Add<SetCameraAndCanvas>("SetCameraAndCanvas");
    registry.Add<StrokeBlend>("StrokeBlend");
}

}  // namespace tilewyrm
