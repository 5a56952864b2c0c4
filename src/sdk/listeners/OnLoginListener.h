#pragma once

#include "sdk/listeners/Listener.h"

namespace tilewyrm::OrbenoSDK {

/// Hears the outcome of a login to the SDK's accounts.
class OnLoginListener final : public NativeListener<OnLoginListener> {
public:
    using onSuccessDel = std::function<void(int code, const std::string& uid)>;
    using onFailDel = std::function<void(int code, const std::string& error)>;
    using delOrbenoLogin = void (*)(int code, const std::string& uid);

    void onSuccess(int code, const std::string& uid) const;
    void onFail(int code, const std::string& error) const;

    /// Code 1 is a success; with any other, `uid` holds the error.
    static void onIosResult(int code, const std::string& uid);

    Handlers<onSuccessDel> callbackOnSucess;
    Handlers<onFailDel> callbackOnFail;

private:
    friend NativeListener;
    OnLoginListener(onSuccessDel sucessCallback, onFailDel failCallback);
};

}  // namespace tilewyrm::OrbenoSDK
