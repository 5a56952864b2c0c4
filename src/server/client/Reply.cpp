/*
 * Turns the transport's replies into what an operation reports. The callback that Handle builds
 * passes a failed transfer on as it came and runs an arrived reply through Interpret and the
 * handler, for instance one from ByCode. Read, Member and ReadId throw on a member they cannot
 * use; Interpret makes that a failure, so handlers need no catch of their own.
 */
#include "server/client/Reply.h"

#include "engine/core/Log.h"

namespace tilewyrm::OrbenoFW {
namespace {

// Works on its own copy of the reply, because the code is rewritten in it.
std::optional<Outcome> Interpret(Json reply, const ReplyHandler& handler) {
    // Callers compare the code with numbers, however the server wrote it.
    if (const auto code = WholeNumberAt(reply, "code")) reply["code"] = *code;
    try {
        return handler(reply);
    } catch (const Error& error) {
        Log::Warning(fmt::format("unusable reply from the server: {}", error.what()));
        return Outcome::Failure(ErrorCode::NoNetwork);
    }
}

}  // namespace

const Json& Member(const Json& reply, const char* key) {
    const auto member = reply.find(key);
    if (member == reply.end()) throw Error("\"{}\" is missing", key);
    return *member;
}

std::string ReadId(const Json& reply, const char* key) {
    const Json& id = Member(reply, key);
    // The number 42 and the text "42" both come out as 42; null throws.
    return id.is_number_integer() ? id.dump() : FromJson<std::string>(id);
}

std::string ReadIdOrBlank(const Json& reply, const char* key) {
    return Member(reply, key).is_null() ? "" : ReadId(reply, key);
}

bool HasCode(const Json& reply, int code) {
    return WholeNumberAt(reply, "code") == code;
}

Network::Callback Handle(Network::Callback callback, ReplyHandler handler) {
    return [callback = std::move(callback), handler = std::move(handler)](bool ok, const Json& reply) {
        const auto outcome = ok ? Interpret(reply, handler) : Outcome{false, reply};
        // Without an outcome the caller is not called at all, as after a code that ByCode has no
        // entry for.
        if (outcome && callback) callback(outcome->ok, outcome->object);
    };
}

ReplyHandler ByCode(std::map<int, int> errorCodes, ReplyHandler onSuccess) {
    return [errorCodes = std::move(errorCodes),
            onSuccess = std::move(onSuccess)](const Json& reply) -> std::optional<Outcome> {
        const int code = Read<int>(reply, "code");
        if (code == ErrorCode::OK) return onSuccess(reply);
        if (errorCodes.contains(code)) return Outcome::Failure(errorCodes.at(code));
        return std::nullopt;
    };
}

}  // namespace tilewyrm::OrbenoFW
