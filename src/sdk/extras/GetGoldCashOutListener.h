#pragma once

#include "sdk/extras/CashOutData.h"
#include "sdk/listeners/Listener.h"

namespace tilewyrm::OrbenoSDK {

/// Hears the ways to cash out, which the SDK sends as a JSON array.
class GetGoldCashOutListener final : public NativeListener<GetGoldCashOutListener> {
public:
    using ResultDelegate = std::function<void(const std::vector<CashOutData>& list)>;
    using delOrbenoGoldCashOut = void (*)(const std::string& result);

    void onResult(const std::string& result) const;

    static void onIosResult(const std::string& result);

    Handlers<ResultDelegate> rd;

private:
    friend NativeListener;
    explicit GetGoldCashOutListener(ResultDelegate rd);
};

}  // namespace tilewyrm::OrbenoSDK
