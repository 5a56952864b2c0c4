/*
 * Reads the SDK's cash-out options from JSON text and hands them to the handlers as a list.
 */
#include "sdk/extras/GetGoldCashOutListener.h"

#include "engine/core/Record.h"

namespace tilewyrm::OrbenoSDK {

GetGoldCashOutListener::GetGoldCashOutListener(ResultDelegate rd)
    : NativeListener("OnGetGoldCashOutListener"), rd(std::move(rd)) {
    Expose("onResult", &GetGoldCashOutListener::onResult);
}

void GetGoldCashOutListener::onResult(const std::string& result) const {
    Response<CashOutData> response;
    try {
        // The array is wrapped because records are read by field name: `[]` becomes `{ "list":
        // []}`, and the handlers then get an empty list.
        response = FromJson<Response<CashOutData>>(ParseJson(R"({ "list": )" + result + "}").value_or(Json()));
    } catch (const Error&) {
        return;  // What is no list of options is not passed on.
    }
    rd(response.list);
}

void GetGoldCashOutListener::onIosResult(const std::string& result) {
    if (const auto listener = instance()) listener->onResult(result);
}

}  // namespace tilewyrm::OrbenoSDK
