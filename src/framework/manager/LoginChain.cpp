// From the SDK's first report to a logged-in player with a cloud copy and a running clock.

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/erase.hpp>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "framework/hub/UIMain.h"
#include "framework/manager/Banner.h"
#include "framework/manager/GameManager.h"
#include "framework/manager/GetSDKinfo.h"
#include "framework/record/CloudCopy.h"
#include "framework/record/DataManager.h"
#include "framework/record/RecordBounds.h"
#include "framework/record/SaveFile.h"
#include "framework/rules/CloudMerge.h"
#include "framework/rules/DailyReset.h"
#include "framework/util/Utility.h"
#include "sdk/OrbenoApp.h"
#include "sdk/listeners/OnLoginListener.h"
#include "sdk/listeners/SDKCallbackListener.h"
#include "server/Network.h"
#include "server/protocol/AccountCode.h"

namespace tilewyrm {
namespace {

using OrbenoFW::MaskedText;
using OrbenoFW::Network;
using OrbenoSDK::OrbenoApp;

constexpr float kRetrySeconds = 5;

/// Hands work from the SDK's thread to the main thread, where it runs if the manager is still there.
void OnMainThread(std::function<void(GameManager&)> work) {
    EventManager::AddCallBack([work = std::move(work)] {
        if (GameManager* manager = GameManager::Find()) work(*manager);
    });
}

}  // namespace

void GameManager::InitSDK() {
    OrbenoApp::GetInitState(OrbenoSDK::SDKCallbackListener::Create(&Result));
}

void GameManager::Result(const std::string& adid, bool is_organic, const std::string& network, const std::string&) {
    EventManager::AddCallBack(ShowTopBanner);
    OnMainThread([=](GameManager&) {
        GetSDKinfo::instance() = {adid, adid, adid, boost::to_lower_copy(boost::erase_all_copy(network, " ")),
                                  is_organic};
        Log::Info("初始获取SDK数据" + adid + (is_organic ? "True" : "False"));
        SdkLogin();
    });
}

void GameManager::SdkLogin() {
    const auto onSuccess = [](int, const std::string& uid) {
        OnMainThread([uid](GameManager& manager) { manager.LoginServer(uid); });
    };
    const auto onFail = [](int, const std::string&) {
        OnMainThread([](GameManager& manager) {
            Log::Info("游客登录失败");
            manager.RetryLater(SdkLogin);
        });
    };
    OrbenoApp::GuestLogin(OrbenoSDK::OnLoginListener::Create(onSuccess, onFail));
}

void GameManager::LoginServer(const std::string& uid) {
    const auto onReply = [this, uid](const Json& reply) {
        Log::Info(MaskedText(reply));
        if (reply.at("code") == OrbenoFW::ErrorCode::OK) {
            Log::Info("进入游戏");
            GetServer();
        } else if (reply.at("code") == OrbenoFW::AccountCode::kUnknown) {
            Log::Info("登录失败   value  -1  需要注册");
            RetryLater([this, uid] { Register(uid); });
        }
    };
    Network::instance().Login(uid, uid, Step([this, uid] { LoginServer(uid); }, onReply));
}

void GameManager::Register(const std::string& uid) {
    Log::Info(std::string("Register") + kMasked);  // the id is also the password
    const Action again = [this, uid] { Register(uid); };
    const Action logIn = [this, uid] { LoginServer(uid); };
    const auto onReply = [this, again, logIn](const Json& reply) {
        if (reply.at("code") == OrbenoFW::ErrorCode::OK) {
            logIn();
        } else {
            Log::Info("logon Value -1");
            RetryLater(reply.at("code") == OrbenoFW::AccountCode::kExists ? logIn : again);
        }
    };
    Network::instance().Register(uid, uid, Step(again, onReply));
}

void GameManager::GetServer() {
    Network::instance().GetServerList(Step([this] { GetServer(); }, [this](const Json&) { SetServer(); }));
}

void GameManager::SetServer() {
    const auto onReply = [this](const Json& reply) {
        const std::string& nickname = Network::instance().userdata.nickname;
        Log::Info("nickname = " + nickname);
        Log::Info("ret4" + MaskedText(reply));
        // A name that the player chose is the nickname itself; one that the server made up shows as its number.
        if (Player().name != nickname) Player().name = Utility::DigitsOf(nickname).substr(0, kMostNameBytes);
        SaveLocally();
        EventManager::SendMsg();
        GetData();
    };
    Network::instance().Login_Server(kGameServer, Step([this] { SetServer(); }, onReply));
}

void GameManager::GetData() {
    const auto onReply = [this](bool ok, const Json& reply, std::optional<NetWorkPlayData> copy) {
        if (!ok) {
            Log::Info("get data fail ..." + MaskedText(reply));
            RetryLater([this] { SetServer(); });
        } else if (copy) {
            Log::Info("读档");
            Merge(std::move(*copy));
            GetVersion();
        } else {
            user_NetWorkPlayData = NetWorkPlayData{.user_name = Player().name, .isVip = Player().isVip};
            Log::Info("建立档案");
            SetBuildData();
        }
    };
    Network::instance().LoadData<NetWorkPlayData>(ReadCloudCopy, WhileAlive(this, onReply));
}

void GameManager::Merge(NetWorkPlayData copy) {
    user_NetWorkPlayData = std::move(copy);
    NoteGrantsByDeviceClock();
    PlayerData& record = Player();
    const double endHere = record.endfreeTime;
    const bool byDeviceHere = record.endfreeTimeByDevice;
    const MergeWinner winner = MergeWithCloud(record, *user_NetWorkPlayData, ServerNow());
    if (winner == MergeWinner::Cloud && !Network::instance().clock.Heard()) {
        // The copy's unlimited lives are timed as this device timed them when they are its own upload, and what the
        // merge gave again here is timed by the device clock.
        const double copied = user_NetWorkPlayData->endfreeTime;
        record.endfreeTimeByDevice = (byDeviceHere && copied == endHere) || record.endfreeTime != copied;
        endfreeTimeByServer = record.endfreeTime;
    }
    // Written at once, since a kill would otherwise leave the old record to win the next login and overwrite the copy.
    if (winner == MergeWinner::Local) {
        SavaData();
    } else {
        // What this device was paid and the copy lacked has been added, and goes up until the server has it.
        if (Player().keptGrants.empty()) {
            SaveLocally();
        } else {
            SavaData();
        }
        EventManager::DispatchEvent(EventName::OnDragonAttributesChange);
    }
    if (auto* hub = UIMain::Find()) {
        hub->ShowImageStar();
        hub->DayTime();
    }
    EventManager::SendMsg();
}

void GameManager::SetBuildData() {
    Log::Info("获取服务器时间");
    const auto onReply = [this](const Json& reply) {
        PlayerData& record = Player();
        const int64_t now = record.RemberCurMil = ServerNow();
        // The first server time of a new day renews the allowances, with or without a copy on the server. A new
        // player's first day begins with the record's own defaults.
        if (IsNewDay(record, now)) {
            if (record.RemberCurDay != 0) ApplyDailyReset(record, now, reply.at("dend"));
            record.RemberCurDay = DayNumber(now);
        }
        record.remberWeek = reply.at("wend");
        user_NetWorkPlayData->user_WeekEndTime = record.remberWeek;
        SetServerData();
    };
    Network::instance().GetServerTime(Step([this] { SetBuildData(); }, onReply));
}

void GameManager::SetServerData() {
    Network& network = Network::instance();
    Log::Info("network.userdata.nickname======>" + network.userdata.nickname);
    network.userdata.scode = kGameServer;
    network.SaveData(*user_NetWorkPlayData, Step([this] { SetServerData(); }, [this](const Json&) { GetVersion(); }));
}

void GameManager::GetVersion() {
    StartClock();
    GetServerTime();
}

Network::Callback GameManager::Step(Action repeat, std::function<void(const Json&)> next) {
    return WhileAlive(this, [this, repeat = std::move(repeat), next = std::move(next)](bool ok, const Json& reply) {
        if (ok) {
            next(reply);
        } else {
            RetryLater(repeat);
        }
    });
}

void GameManager::RetryLater(Action step) {
    StartRoutine(DalyToLogin(std::move(step)));
}

Routine GameManager::DalyToLogin(Action back) {
    co_await Wait(kRetrySeconds);
    back();
}

void GameManager::SaveDressNumPm() {
    Network::instance().GetServerTime([](bool ok, const Json&) {
        if (!ok) {
            Log::Info("获取时间失败");
            return;
        }
        Network::instance().userdata.icon = Player().icon;
    });
}

}  // namespace tilewyrm
