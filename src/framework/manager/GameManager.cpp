#include "framework/manager/GameManager.h"

#include "engine/core/Device.h"
#include "engine/layout/Props.h"
#include "engine/scene/Scene.h"
#include "framework/events/EventManager.h"
#include "framework/manager/TimeManager.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/record/SaveFile.h"
#include "framework/rules/CloudMerge.h"
#include "framework/rules/KeptGrants.h"
#include "framework/text/GetSystemLanguageWrapper.h"
#include "framework/text/TextId.h"
#include "framework/util/Utility.h"
#include "sdk/OrbenoApp.h"
#include "server/Network.h"

namespace tilewyrm {
namespace {

constexpr char kPersistentNode[] = "GameManager";
/// Seconds between two questions whether the network is up.
constexpr float kReachabilityPoll = 1;
/// Seconds between two writes of a local save that is due, as the disk may have room again.
constexpr float kSaveRetry = 3;

/// Tells the player, in the game's toasts, when the local save cannot be written and when it can again.
void TellHowTheSaveStands() {
    switch (TakeSaveNotice()) {
        case SaveNotice::CannotSave: Toast(TextId::kCannotSave); break;
        case SaveNotice::SavedAgain: Toast(TextId::kSavedAgain); break;
        case SaveNotice::None: break;
    }
}

struct Statics {
    Ref<GameManager> instance;
    std::string UID;
    int64_t loginTime = 0;
    int64_t subWeekEndTime = 0;
    bool isbool = true;
};

}  // namespace

GameManager* GameManager::Find() {
    return Engine::Service<Statics>().instance.Get();
}

GameManager& GameManager::instance() {
    if (!Find()) throw Error("the scene has no GameManager");
    return *Find();
}

std::string& GameManager::UID() {
    return Engine::Service<Statics>().UID;
}

int64_t& GameManager::loginTime() {
    return Engine::Service<Statics>().loginTime;
}

int64_t& GameManager::subWeekEndTime() {
    return Engine::Service<Statics>().subWeekEndTime;
}

bool& GameManager::isbool() {
    return Engine::Service<Statics>().isbool;
}

void GameManager::Load(const Props& props) {
    btnOnlyDragon = props.Link<Node>("btnOnlyDragon");
}

void GameManager::Awake() {
    Engine::Service<Statics>().instance = this;
}

void GameManager::OnEnable() {
    if (!Scene::Instance().Find(kPersistentNode)) {
        Node& manager = Scene::Instance().Create(kPersistentNode);
        manager.KeepAcrossScenes();
        manager.Add<TimeManager>();
    }
    if (!LoadOrCreateSave()) OrbenoSDK::OrbenoApp::CustomEvent("Newbee_1_OpenGame", "1");
    endfreeTimeByServer = Player().endfreeTime;
    launchedAt = Device::SecondsSinceBoot();
    if (!UIController::net()) UIController::net() = &OrbenoFW::Network::instance();
}

void GameManager::Start() {
    // The language comes first, so that the very first picture is in it.
    GetSystemLanguageWrapper::LanageEVENT();
    EventManager::SendMsg();
    if (btnOnlyDragon) btnOnlyDragon->SetActive(false);
    InitSDK();
    // The answer is not acted on: a screen that needs the network finds out from its own request.
    InvokeRepeating(kReachabilityPoll, kReachabilityPoll, [] { Utility::IsConnectNetWork(); });
    InvokeRepeating(kSaveRetry, kSaveRetry, [] {
        SaveIfDue();
        TellHowTheSaveStands();
    });
}

void GameManager::SavaData() {
    CatchUpBeforeTheTick();
    NoteGrantsByDeviceClock();
    SaveLocally();
    TellHowTheSaveStands();
    if (user_NetWorkPlayData) GameUpLoadInfo();
}

void GameManager::GameUpLoadInfo() {
    SetUser_NetWorkPlayData();
    // Code 1 means that the server stored this copy, or a later one of this device's, which holds as much.
    const auto onReply = [held = user_NetWorkPlayData->heldGrantIds](bool ok, const Json&) {
        if (ok && AcknowledgeGrants(Player(), held)) SaveLocally();
    };
    OrbenoFW::Network::instance().SaveData(*user_NetWorkPlayData, WhileAlive(this, onReply));
}

void GameManager::SetUser_NetWorkPlayData() {
    CopyToCloud(Player(), *user_NetWorkPlayData);
}

}  // namespace tilewyrm
