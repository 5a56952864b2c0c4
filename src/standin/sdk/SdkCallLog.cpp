/*
 * Collects the SDK's called signal into a JSON array that Take hands over and empties.
 */
#include "standin/sdk/SdkCallLog.h"

#include "engine/core/Json.h"
#include "standin/sdk/DesktopSdk.h"

namespace tilewyrm {
namespace {

Json CallAsJson(std::string_view method, const JavaArguments& arguments) {
    Json call = Json::array({method});
    for (const JavaValue& argument : arguments) {
        std::visit(
            [&]<class Value>([[maybe_unused]] const Value& value) {
                // Decided by type at compile time. A dropped argument leaves no gap, so those
                // after it move up one place.
                if constexpr (std::is_constructible_v<Json, Value>) call.push_back(value);
            },
            argument);
    }
    return call;
}

}  // namespace

SdkCallLog::SdkCallLog(DesktopSdk& sdk) : calls(std::make_shared<Json>(Json::array())) {
    // The weak pointer lets the connection outlive the log: later calls are then ignored.
    sdk.called.Connect([log = std::weak_ptr(calls)](std::string_view method, const JavaArguments& arguments) {
        if (const auto alive = log.lock()) alive->push_back(CallAsJson(method, arguments));
    });
}

Json SdkCallLog::Take() {
    return std::exchange(*calls, Json::array());
}

}  // namespace tilewyrm
