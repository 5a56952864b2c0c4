#pragma once

#include <map>

#include "server/Network.h"
#include "server/protocol/WholeNumberAt.h"

// What the operations share in reading a reply.

namespace tilewyrm::OrbenoFW {

/// How often a failed transfer is sent again.
inline constexpr int kPersistentRetries = 99;
inline constexpr int kUsualRetries = 15;
inline constexpr int kFewRetries = 5;

/// Each throws an Error when the member is missing or of another type.
const Json& Member(const Json& reply, const char* key);
template <class T>
T Read(const Json& reply, const char* key) {
    if constexpr (std::is_integral_v<T>) {
        if (const auto number = WholeNumberAt(reply, key)) return FromJson<T>(*number);
    }
    return FromJson<T>(Member(reply, key));
}
/// An id as text, since servers write them as texts or as whole numbers.
std::string ReadId(const Json& reply, const char* key);
/// The same for a member that may be blank, which some servers write as null.
std::string ReadIdOrBlank(const Json& reply, const char* key);

bool HasCode(const Json& reply, int code);

/// What an operation tells its caller.
struct Outcome {
    static Outcome Success(Json reply) { return {true, std::move(reply)}; }
    static Outcome Failure(int errorCode) { return {false, Network::error_msg(errorCode)}; }

    bool ok;
    Json object;
};

/// Gives no outcome when the caller is to hear nothing. It must read all it needs before it changes any state.
using ReplyHandler = std::function<std::optional<Outcome>(const Json& reply)>;

/// The transport's callback for an operation. Failures are passed on, and a reply that `handler` cannot read is one.
Network::Callback Handle(Network::Callback callback, ReplyHandler handler = Outcome::Success);

/// The usual handler: code 1 is handed to `onSuccess`, and `errorCodes` translates the server's failures.
ReplyHandler ByCode(std::map<int, int> errorCodes, ReplyHandler onSuccess = Outcome::Success);

}  // namespace tilewyrm::OrbenoFW
