#include "framework/extras/SigninGame.h"

#include "engine/core/Log.h"
#include "engine/layout/Props.h"
#include "framework/record/DataManager.h"
#include "framework/record/NetWorkPlayData.h"

namespace tilewyrm {

using OrbenoFW::MaskedText;

void SigninGame::Load(const Props& props) {
    test_Name = props.String("test_Name");
    level = props.Integer("level");
}

void SigninGame::Start() {
    GetNode().KeepAcrossScenes();
    InitSDK();
}

void SigninGame::Login() {
    AskGuestLogin([this](const std::string& uid) { LoginServer(uid); }, [this] { Login(); });
}

void SigninGame::LoginServer(const std::string& uid) {
    const auto onReply = [this, uid](const Json& reply) {
        FollowLogin(uid, reply, [this] {
            Log::Info("进入游戏");
            GetServer();
        });
    };
    network.Login(uid, uid, Step([this, uid] { LoginServer(uid); }, onReply));
}

void SigninGame::Register(const std::string& uid) {
    Log::Info(std::string("Register") + kMasked);
    SendRegistration(uid, [this, uid] {
        Log::Info("注册成功");
        LoginServer(uid);
    });
}

void SigninGame::GetServer() {
    network.GetServerList(Step([this] { GetServer(); }, [this](const Json&) { SetServer(); }));
}

void SigninGame::SetServer() {
    const auto onEntered = [this](const Json& reply) {
        Log::Info("nickname = " + network.userdata.nickname);
        Log::Info("ret4" + MaskedText(reply));
        GetData();
    };
    network.Login_Server("s5", Step([this] { SetServer(); }, onEntered));
}

void SigninGame::GetData() {
    const auto onLoaded = [this](bool found) {
        if (found) {
            Log::Info("读档");
            GetVersion();
        } else {
            Log::Info("建立档案");
            SetBuildData();
        }
    };
    LoadCopy<NetWorkPlayData>([this] { SetServer(); }, onLoaded);
}

void SigninGame::SetBuildData() {
    Log::Info("获取服务器时间");
    network.GetServerTime(Step([this] { SetBuildData(); }, [this](const Json&) { SetServerData(); }));
}

void SigninGame::SetServerData() {
    Log::Info("network.userdata.nickname======>" + network.userdata.nickname);
    network.userdata.scode = "s1";
    network.SaveData(Player(), Step([this] { SetServerData(); }, [this](const Json&) { GetVersion(); }));
}

void SigninGame::GetVersion() {
    network.GetServerTime(Step([this] { GetVersion(); }, [](const Json& reply) { Log::Info(MaskedText(reply)); }));
}

}  // namespace tilewyrm
