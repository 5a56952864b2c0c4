#include "server/extras/NetworkTest.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/layout/Props.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "server/bundles/ABManager.h"
#include "server/extras/ClientSnapshot.h"
#include "server/protocol/AccountCode.h"

namespace tilewyrm {
namespace {

using namespace OrbenoFW;

constexpr char kUpdateCode[] = "updatetest";
constexpr char kConfigurationCode[] = "morvandlev101";
constexpr char kPause[] = "暂停下载";
constexpr char kResume[] = "继续下载";

void LogReply(bool /*ok*/, const Json& reply) {
    Log::Info(MaskedText(reply));
}

enum class Announce { Always, OnSuccess };

Network::Callback LogReplyAfter(const char* heading, Announce when) {
    return [=](bool ok, const Json& reply) {
        if (ok || when == Announce::Always) Log::Info(heading);
        LogReply(ok, reply);
    };
}

void LogIfOffline(const Json& error) {
    if (error.at("errorcode") == ErrorCode::NoNetwork) Log::Info("网络失败");
}

void OnRegistered(bool ok, const Json& reply) {
    if (!ok) {
        LogIfOffline(reply);
        return;
    }
    if (reply.at("code") == ErrorCode::OK) Log::Info("注册并登陆成功");
    if (reply.at("code") == AccountCode::kExists) Log::Info("密码不正确");
}

}  // namespace

void NetworkTest::Load(const Props& props) {
    Url = props.String("Url");
    ProgressBar = props.RequiredLink<Slider>("ProgressBar");
    SliderValue = props.RequiredLink<Text>("SliderValue");
    pauseBtn = props.RequiredLink<Button>("pauseBtn");
    userField = props.RequiredLink<InputField>("userField");
    pwdField = props.RequiredLink<InputField>("pwdField");
    inNickname = props.RequiredLink<InputField>("inNickname");
    inLibaoCard = props.RequiredLink<InputField>("inLibaoCard");
    ImgGrid = props.RequiredLink<Node>("ImgGrid");

    const std::pair<const char*, Action> buttons[] = {
        {"startBtn", [this] { OnClickStartDownload(); }},
        {"pauseBtn", [this] { OnClickStop(); }},
        {"loginBtn", [this] { LogIn(); }},
        {"regBtn", [this] { net.Register(userField->GetText(), pwdField->GetText(), {}); }},
        {"serlistBtn", [this] { net.GetServerList(LogReply); }},
        {"btnlogser", [this] { EnterServer(); }},
        {"btnNickname", [this] { CreateCharacter(); }},
        {"btnGetTime", [this] { net.GetServerTime(LogReply); }},
        {"btnuploadpm", [this] { UploadScores(); }},
        {"btngetpm", [this] { FetchBoards(); }},
        {"btnappstore", Network::JumpToAppStore},
        {"btncheckversion", [this] { net.CheckUpdate(kUpdateCode, {}); }},
        {"btnGetMail", [this] { FetchMail(); }},
        {"btnLibaoCard", [this] { net.LibaoCard(inLibaoCard->GetText(), LogReply); }},
        {"btngetexcel", [this] { FetchConfiguration(); }},
        {"btngethuodong", [this] { net.GetHuodong(0, LogReply); }},
        {"btndownloadab", [this] { DownloadBundles(); }},
    };
    for (const auto& [name, action] : buttons) props.RequiredLink<Button>(name)->OnClick(action);
}

void NetworkTest::Start() {
    imgList = ImgGrid->GetAllInChildren<Image>();
    std::erase_if(imgList, [](const Image* image) { return !image->GetNode().IsActiveInHierarchy(); });
    ProgressBar->SetValue(0);
    SliderValue->SetText("0.0%");
}

void NetworkTest::LogIn() {
    const auto onReply = [this](bool ok, const Json& reply) {
        if (!ok) {
            LogIfOffline(reply);
            return;
        }
        if (reply.at("code") != AccountCode::kUnknown) {
            Log::Info("登陆成功");
            return;
        }
        Log::Info("登陆失败");
        net.Register(userField->GetText(), pwdField->GetText(), OnRegistered);
    };
    net.Login(userField->GetText(), pwdField->GetText(), WhileAlive(this, onReply));
}

void NetworkTest::EnterServer() {
    if (net.server_list.empty()) {
        Log::Info("请先获取服务器列表");
        return;
    }
    net.Login_Server("", LogReply);
}

void NetworkTest::CreateCharacter() {
    const auto onSaved = [this](bool ok, const Json& reply) {
        if (!ok) {
            LogReply(ok, reply);
            return;
        }
        Log::Info("存档成功:" + MaskedText(reply));
        net.SetNickname(inNickname->GetText(), [](bool renamed, const Json& answer) {
            if (renamed) Log::Info("创角成功: " + MaskedText(answer));
        });
    };
    const auto onLoaded = [this, onSaved](bool ok, const Json& reply, const std::optional<ClientSnapshot>&) {
        if (!reply.is_null()) {
            LogReply(ok, reply);
            return;
        }
        Log::Info("当前区服没有档案");
        net.SaveData([this] { return ClientSnapshot::Of(net); }, WhileAlive(this, onSaved));
    };
    net.LoadData<ClientSnapshot>(WhileAlive(this, onLoaded));
}

void NetworkTest::UploadScores() {
    for (const PMType board : {PMType::Pass, PMType::GroupMatch}) {
        if (net.week_end == 0) {
            Log::Info("请先获取服务器时间");
        } else {
            net.UploadPM(board, 1, net.week_end, LogReply);
        }
    }
}

void NetworkTest::FetchBoards() {
    net.GetPM(PMType::Pass, net.userdata.country, "", LogReplyAfter("查询国家排行榜", Announce::Always));
    net.GetPM(PMType::Pass, "", net.userdata.continent, LogReplyAfter("查询七大州排行榜", Announce::Always));
    net.GetPM(PMType::Pass, "", "", LogReplyAfter("查询全球排行榜", Announce::Always));
    net.GetPM(PMType::GroupMatch, "", "", LogReplyAfter("查询分组赛排行榜", Announce::Always));
}

void NetworkTest::FetchConfiguration() {
    Log::Info(Device::DataFolder().string());
    net.GetExcel(kConfigurationCode, LogReply);
}

void NetworkTest::FetchMail() {
    net.GetMail(0, LogReplyAfter("获取邮件内容", Announce::OnSuccess));
    net.GetNotice(0, LogReplyAfter("获取公告内容", Announce::OnSuccess));
}

void NetworkTest::OnClickStartDownload() {
    const auto onProgress = [this](int64_t cur, int64_t max) {
        Log::Info(fmt::format("已接收数据: {}", cur));
        ShowProgress(cur, max);
    };
    net.DownloadFile(Url, Url::FileName(Url), WhileAlive(this, onProgress));
}

void NetworkTest::OnClickStop() {
    net.Pause = !net.Pause;
    pauseBtn->GetNode().GetInChildren<Text>()->SetText(net.Pause ? kResume : kPause);
    Log::Info(net.Pause ? kPause : kResume);
    if (!net.Pause) OnClickStartDownload();
}

void NetworkTest::DownloadBundles() {
    const auto onProgress = WhileAlive(this, [this](const Network::DownloadData& event) { OnBundleProgress(event); });
    net.CheckUpdate(kUpdateCode, [onProgress](bool ok, const std::vector<Network::UpdateList>& list) {
        if (ok) Network::instance().DownloadUpdate(list, onProgress);
    });
}

void NetworkTest::OnBundleProgress(const Network::DownloadData& event) {
    if (event.Total == 0) {
        if (const auto bundle = ABManager::LoadAssetBundle(event.ABName)) {
            for (const std::string& path : bundle->AssetPaths()) {
                if (const auto sprite = ABManager::LoadResource<Sprite>(path)) ShowImage(*sprite);
            }
        }
        Log::Info("全部下载完毕");
    } else if (event.Downloaded >= event.Total) {
        Log::Info(event.ABName + " 下载完毕");
    } else {
        ShowProgress(event.Downloaded, event.Total);
        Log::Info(fmt::format("下载中: {}  {}/{}", event.ABName, event.Downloaded, event.Total));
    }
}

void NetworkTest::ShowProgress(int64_t now, int64_t total) {
    const double fraction = total > 0 ? static_cast<double>(now) / static_cast<double>(total) : 1;
    ProgressBar->SetValue(static_cast<float>(fraction));
    SliderValue->SetText(fmt::format("{}%", static_cast<int>(fraction * 100)));
}

void NetworkTest::ShowImage(const Sprite& sp) {
    if (imgIndex < imgList.size()) imgList[imgIndex++]->SetSprite(sp);
}

}  // namespace tilewyrm
