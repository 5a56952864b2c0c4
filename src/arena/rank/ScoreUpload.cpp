/*
 * Puts a server time request before a score upload and hands the upload the reply's week end. The
 * avatar is written first, so whatever the callback sends can already use it.
 */
#include "arena/rank/ScoreUpload.h"

#include "engine/core/Log.h"
#include "framework/record/DataManager.h"
#include "server/Network.h"
#include "server/protocol/Secrets.h"

namespace tilewyrm {

using OrbenoFW::Network;

void PrepareScoreUpload(std::function<void(int64_t weekEnd)> upload) {
    Network::instance().GetServerTime([upload = std::move(upload)](bool ok, const Json& reply) {
        if (!ok) {
            Log::Info("获取时间失败");
            return;
        }
        Log::Info(OrbenoFW::MaskedText(reply));
        Network::instance().userdata.icon = Player().icon;
        upload(reply.at("wend").get<int64_t>());
    });
}

}  // namespace tilewyrm
