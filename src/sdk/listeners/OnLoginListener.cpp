/*
 * Sorts login outcomes into two handler lists: Java calls the matching method itself, while the
 * static entry chooses by code.
 */
#include "sdk/listeners/OnLoginListener.h"

#include <fmt/core.h>

#include "engine/core/Log.h"

namespace tilewyrm::OrbenoSDK {

OnLoginListener::OnLoginListener(onSuccessDel sucessCallback, onFailDel failCallback)
    : NativeListener("OnLoginCallback"),
      callbackOnSucess(std::move(sucessCallback)),
      callbackOnFail(std::move(failCallback)) {
    Expose("onSuccess", &OnLoginListener::onSuccess);
    Expose("onFail", &OnLoginListener::onFail);
}

void OnLoginListener::onSuccess(int code, const std::string& uid) const {
    callbackOnSucess(code, uid);
    // Leaves out the user id, which must not reach the log in clear.
    Log::Info("OnLoginListener_onSuccess ");
}

void OnLoginListener::onFail(int code, const std::string& error) const {
    callbackOnFail(code, error);
    Log::Info("OnLoginListener_onFail ");
}

void OnLoginListener::onIosResult(int code, const std::string& uid) {
    constexpr int kSuccess = 1;
    // The user id is the password of the player's account on the game server.
    Log::Info(fmt::format("onIosResult : {} {}", code, code == kSuccess ? kMasked : uid));
    // The shared pointer keeps this listener alive during the call, even if Create replaces it
    // meanwhile.
    const auto listener = instance();
    if (!listener) return;
    if (code == kSuccess) {
        listener->onSuccess(code, uid);
    } else {
        // The second argument is the error text here, which is why it was logged unmasked.
        listener->onFail(code, uid);
    }
}

}  // namespace tilewyrm::OrbenoSDK
