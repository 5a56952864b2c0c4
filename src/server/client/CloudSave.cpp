#include "server/client/AppFacts.h"
#include "server/client/Reply.h"
#include "server/host/ServerConfig.h"
#include "server/protocol/SaveBlob.h"

namespace tilewyrm::OrbenoFW {
namespace {

constexpr int kNoCopy = -1;
constexpr int kRefused = -2;

std::optional<Outcome> OnSaveReply(const Json& reply) {
    const int code = Read<int>(reply, "code");
    if (code == ErrorCode::OK) return Outcome::Success(reply);
    if (code != kRefused) return std::nullopt;

    const std::string version = reply.contains("ver") ? ReadIdOrBlank(reply, "ver") : "";
    const bool anotherDeviceSaves = version.empty() || version == "1";
    if (anotherDeviceSaves) return Outcome::Failure(ErrorCode::Resubmit);
    return std::nullopt;
}

}  // namespace

void Network::SaveRecord(const std::function<Json()>& makeRecord, Callback callback) {
    if (userdata.savever < std::numeric_limits<int>::max()) ++userdata.savever;
    const std::string blob = SaveBlob::ForCloud().Pack(makeRecord());
    const auto [time, url] = Sign(GamePage(ServerConfig::savedataurl),
                                  {{"secret", userdata.secret},
                                   {"mname", userdata.username},
                                   {SaveBlob::kKey, blob},
                                   {"gamedata_skill", ""},
                                   {"gamedata_mer", ""},
                                   {"gamedata_bag", ""},
                                   {"gamedata_bag2", ""},
                                   {"gamedata_savever", std::to_string(userdata.savever)},
                                   {"gamedata_pid", AppFacts::kPlatform},
                                   {"gamedata_pwd", userdata.savepwd}},
                                  {SaveBlob::kKey});
    Post(url, time, kUsualRetries, {{SaveBlob::kKey, blob}}, Handle(std::move(callback), OnSaveReply));
}

void Network::LoadRecord(std::function<void(const Json& stored)> read, Callback callback) {
    const auto onCopy = [this, read = std::move(read)](const Json& reply) {
        const int version = Read<int>(reply, "gamedata_savever");
        const auto password = Read<std::string>(reply, "gamedata_pwd");
        // A failure, never "no copy": the caller would answer that by overwriting the player's progress.
        const auto stored = SaveBlob::ForCloud().Unpack(Read<std::string>(reply, SaveBlob::kKey));
        if (!stored) throw Error("the cloud copy does not decode");
        read(*stored);
        userdata.savever = version;
        userdata.savepwd = password;
        return Outcome::Success(reply);
    };
    const auto onReply = [this, onOtherCode = ByCode({{kRefused, ErrorCode::NoNetwork}}, onCopy)](
                             const Json& reply) -> std::optional<Outcome> {
        if (!HasCode(reply, kNoCopy)) return onOtherCode(reply);
        userdata.savepwd = Read<std::string>(reply, "gamedata_pwd");
        return Outcome::Success(nullptr);
    };
    Send(GamePage(ServerConfig::loaddataurl),
         {{"secret", userdata.secret}, {"mname", userdata.username}, {"pwd", userdata.savepwd}}, kUsualRetries,
         Handle(std::move(callback), onReply));
}

}  // namespace tilewyrm::OrbenoFW
