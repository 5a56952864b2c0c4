#include "server/host/Config.h"

#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "server/host/OrbFWSettings.h"

namespace tilewyrm::OrbenoFW::Config {
namespace {

std::string Base(const std::string& hostPrefix) {
    const OrbFWSettings& settings = OrbFWSettings::Instance();
    return "http://" + hostPrefix + settings.正式服服务器名称 + "." + settings.服务器域名 + "/";
}

}  // namespace

std::string Key() {
    return Settings::Get("keys").Text("signingKey");
}

int64_t TimeOffset() {
    return Settings::Get("keys").Integer("timeOffset");
}

std::string LoginVersion() {
    return Settings::Get("keys").Text("loginVersion");
}

std::string onlineUrl() {
    return Base("api.");
}

std::string mainUrl() {
    return Base("member.");
}

std::string serverUrl() {
    return Base("s1.");
}

std::string orderUrl() {
    return Base("");
}

std::string staticUrl() {
    return Base("") + "uploadfiles/" + Engine::Config().packageName + "/";
}

}  // namespace tilewyrm::OrbenoFW::Config
