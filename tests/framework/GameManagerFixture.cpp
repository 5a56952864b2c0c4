#include "GameManagerFixture.h"

#include "engine/core/Device.h"
#include "engine/scene/Scene.h"
#include "framework/events/EventManager.h"
#include "server/protocol/Signing.h"
#include "standin/sdk/DesktopSdk.h"

namespace tilewyrm {
namespace {

std::string ShortName(const ScriptedServer::Request& request) {
    if (request.page.ends_with("/date.php")) return "time";
    if (request.page.ends_with("/server.html")) return "enter";
    const std::map<std::string, std::string> names{
        {"serlist2", "list"}, {"load3", "load"}, {"save4", "save"}, {"getpmhist2", "rank"}};
    const std::string& act = request.query.at("act");
    return names.contains(act) ? names.at(act) : act;
}

backend::BackendOptions OnTheDeviceClock(backend::BackendOptions options) {
    options.clock = [] { return static_cast<int64_t>(Device::UnixTime()); };
    return options;
}

}  // namespace

GameManagerFixture::GameManagerFixture()
    : options(OnTheDeviceClock(backend::BackendOptions::For(config.resourceFolder, config.dataFolder))),
      backend(options) {}

void GameManagerFixture::Launch(int64_t secondsLater) {
    config.clock = [this, start = std::floor(Device::UnixTime()) + secondsLater](double gameTime) {
        return start + gameTime + static_cast<double>(slept);
    };
    slept = 0;
    server.reset();
    Restart();
    server.emplace().Play([this](const auto& request) { return Answer(request); });
    sdkCalls.emplace(DesktopSdk::Install(locale));
    GameClockSignals::Instance().weeklyRewardDue.Connect([this](int rank) { rewardsOffered.push_back(rank); });
    Scene::Instance().Create("EventManager").Add<EventManager>();
    Scene::Instance().Create("Game").Add<GameManager>();
}

void GameManagerFixture::LogIn(int64_t secondsLater) {
    constexpr double kPatience = 120;
    Launch(secondsLater);
    while (!Manager().isStar && Time::Now() < kPatience) Frames(1);
    ASSERT_TRUE(Manager().isStar);
}

void GameManagerFixture::Save() {
    Manager().SavaData();
    Frames(1);
}

std::vector<std::string> GameManagerFixture::Requests() {
    std::vector<std::string> names;
    for (const auto& request : server->TakeRequests()) names.push_back(ShortName(request));
    return names;
}

NetWorkPlayData GameManagerFixture::CopyOnServer() {
    std::optional<NetWorkPlayData> stored;
    Net().LoadData<NetWorkPlayData>([&](bool, const Json&, auto copy) { stored = std::move(copy); });
    Frames(1);
    return stored.value();
}

ScriptedServer::Response GameManagerFixture::Answer(const ScriptedServer::Request& request) {
    auto& answers = script[ShortName(request)];
    if (answers.empty()) {
        const std::string target = request.page.substr(request.page.find('/')) + "?" + Url::EncodeForm(request.query);
        const auto [status, body] = backend.Page({request.Header("Host"), target, request.body});
        return ScriptedServer::Http(status, body);
    }
    const std::string answer = answers.front();
    answers.pop_front();
    if (answer == kUnavailable) return ScriptedServer::Http(503, "");
    if (answer == kBroken) return ScriptedServer::Http(200, answer);
    const int64_t time = std::stoll(request.query.at("time"));
    return ScriptedServer::Http(200, OrbenoFW::Signing::SignReply(answer, time, options.signingKey));
}

}  // namespace tilewyrm
