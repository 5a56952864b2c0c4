#include "framework/extras/demoLogin.h"

#include "engine/core/Log.h"
#include "engine/layout/Props.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/manager/Banner.h"
#include "framework/record/PlayerData.h"
#include "server/helpers/Tool.h"

namespace tilewyrm {

using OrbenoFW::Tool::Watch;

void demoLogin::Load(const Props& props) {
    progress = props.Link<Slider>("progress");
    timer = props.Number("timer", timer);
    txtTips = props.Link<Text>("txtTips");
    txtVersion = props.Link<Text>("txtVersion");
}

void demoLogin::Result(const std::string&, bool, const std::string&, const std::string&) {
    Log::Info("拿到数据");
    SdkLogin();
    Log::Info("StarLogin");
}

void demoLogin::SdkLogin() {
    Watch("SdkLogin");
    Log::Info("游客登录中...");
    const auto onSuccess = [this](const std::string& uid) {
        Log::Info("游客登录成功");
        LoginServer(uid);
    };
    AskGuestLogin(onSuccess, [this] { SdkLogin(); });
}

void demoLogin::LoginServer(const std::string& uid) {
    Watch("LoginServer");
    const auto again = [this, uid] {
        Log::Info("登录失败  isOkFalse");
        LoginServer(uid);
    };
    const auto onLoggedIn = [this] {
        Watch("Getting the server list...");
        GetServer();
    };
    network.Login(uid, uid, Step(again, [=, this](const Json& reply) { FollowLogin(uid, reply, onLoggedIn); }));
}

void demoLogin::Register(const std::string& uid) {
    SendRegistration(uid, [this, uid] { LoginServer(uid); });
}

void demoLogin::GetServer() {
    Watch("Get server ...");
    const auto again = [this] {
        Watch("Get server repeat...");
        GetServer();
    };
    const auto onList = [this](const Json&) {
        Watch("Get server success...");
        SetServer();
    };
    network.GetServerList(Step(again, onList));
}

void demoLogin::SetServer() {
    const auto onEntered = [this](const Json&) {
        Log::Info("nickname = " + network.userdata.nickname);
        GetData();
    };
    network.Login_Server("s4", Step([this] { SetServer(); }, onEntered));
}

void demoLogin::GetData() {
    Watch("Load data...");
    const auto onLoaded = [this](bool found) {
        if (found) {
            Log::Info("已有数据 getData");
            return;
        }
        Watch("build data...");
        SetBuildData();
    };
    LoadCopy<PlayerData>([this] { SetServer(); }, onLoaded);
}

void demoLogin::SetBuildData() {
    network.GetServerTime(Step([this] { SetBuildData(); }, [](const Json&) { Watch("Get use First build time"); }));
}

void demoLogin::EnterGameToMain() {
    ShowTopBanner();
}

}  // namespace tilewyrm
