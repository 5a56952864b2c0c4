#include "engine/core/Log.h"
#include "server/client/Reply.h"
#include "server/host/ServerConfig.h"

namespace tilewyrm::OrbenoFW {
namespace {

using std::to_string;

Network::Callback HandleBoardReply(Network::Callback callback) {
    return Handle(std::move(callback), ByCode({{-1, ErrorCode::Fail}}));
}

}  // namespace

Form Network::BoardParameters(PMType pmtype, const std::string& country, const std::string& continent, Form own) const {
    own.insert({{"nickname", userdata.nickname},
                {"pmtype", to_string(static_cast<int>(pmtype))},
                {"scode", userdata.scode},
                {"sid", userdata.uid},  // The boards' name for the player, not the server's id.
                {"country", country},
                {"continent", continent}});
    return own;
}

void Network::UploadPM(PMType pmtype, int64_t ceng, int64_t endtime, Callback callback) {
    UploadPM(pmtype, ceng, endtime, "", "", std::move(callback));
}

void Network::UploadPM(PMType pmtype, int64_t ceng, int64_t endtime, const std::string& ext1, Callback callback) {
    UploadPM(pmtype, ceng, endtime, ext1, "", std::move(callback));
}

void Network::UploadPM(PMType pmtype, int64_t ceng, int64_t endtime, const std::string& ext1, const std::string& ext2,
                       Callback callback) {
    Log::Info("上传?");
    const Form entry = {
        {"ceng", to_string(ceng)},          {"end", to_string(endtime)},         {"ext1", ext1}, {"ext2", ext2},
        {"icon", to_string(userdata.icon)}, {"iconk", to_string(userdata.iconk)}};
    Send(GamePage(ServerConfig::uploadpm), BoardParameters(pmtype, userdata.country, userdata.continent, entry),
         kFewRetries, HandleBoardReply(std::move(callback)));
}

void Network::GetPM(PMType pmtype, const std::string& country, const std::string& continent, Callback callback,
                    bool needsum, int count, int start) {
    const Form page = {{"needsum", needsum ? "1" : "0"}, {"count", to_string(count)}, {"start", to_string(start)}};
    Send(GamePage(ServerConfig::getpm), BoardParameters(pmtype, country, continent, page), kFewRetries,
         HandleBoardReply(std::move(callback)));
}

void Network::GetPMHist(PMType pmtype, int64_t endtime, const std::string& country, const std::string& continent,
                        Callback callback, int count, int start) {
    const Form page = {{"end", to_string(endtime)}, {"count", to_string(count)}, {"start", to_string(start)}};
    const auto [time, url] = Sign(GamePage(ServerConfig::getpmhist), BoardParameters(pmtype, country, continent, page));
    Log::Info("url:" + url);
    Post(url, time, kFewRetries, {}, HandleBoardReply(std::move(callback)));
}

void Network::GetMatch(PMType pmtype, int ceng, const std::string& country, const std::string& continent,
                       Callback callback, int count) {
    const Form wanted = {{"ceng", to_string(ceng)}, {"count", to_string(count)}};
    Send(GamePage(ServerConfig::getmatch), BoardParameters(pmtype, country, continent, wanted), kFewRetries,
         HandleBoardReply(std::move(callback)));
}

}  // namespace tilewyrm::OrbenoFW
