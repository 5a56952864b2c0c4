#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tilewyrm::OrbenoSDK {

class CashoutCallbackListener;
class GetGoldCashOutListener;
class OnGetOfferwallListener;
class OnGetPurchasedListener;
class OnIntersListener;
class OnLoginListener;
class OnOfferwallListener;
class OnPayListener;
class OnRewardListener;
class SDKCallbackListener;
struct CashOutData;
struct OrbenoConfig;
struct OrbenoConfigIS;
struct OrbenoConfigMAX;
struct Order;

enum class EventValue { ENTER, PASS, FAIL };
enum class OfferWallType { Ironsource, Tapjoy };
enum class CashoutType { Gold, Paypal, Amazon };

/// The game's one door to the publisher's SDK: store, ads, attribution, analytics and guest accounts. Calls are made
/// on the main thread and return at once; results come later, through listeners, or never.
///
///     OrbenoApp::GuestLogin(OnLoginListener::Create(onSuccess, onFail));
class OrbenoApp {
public:
    OrbenoApp() = delete;

    // Start-up. The SDK starts itself with the app; only older builds of it need one of the Init calls.
    static void GetInitState(std::shared_ptr<SDKCallbackListener> listener);
    static void Init(const OrbenoConfig& config, std::shared_ptr<SDKCallbackListener> listener);
    static void InitByMAX(const OrbenoConfigMAX& config, std::shared_ptr<SDKCallbackListener> listener);
    static void InitByIS(const OrbenoConfigIS& config, std::shared_ptr<SDKCallbackListener> listener);

    // Accounts
    static void GuestLogin(std::shared_ptr<OnLoginListener> listener);
    static void Login(bool canClose, std::shared_ptr<OnLoginListener> listener);
    static bool CheckLogin();
    static void Logout();

    // Analytics
    static void LevelEvent(const std::string& name, EventValue value);
    static void CustomEvent(const std::string& name, const std::string& value);

    // Ads
    static bool RewardAdIsReady(const std::string& eventKey);
    static void ShowRewardVideoAd(const std::string& eventKey, std::shared_ptr<OnRewardListener> listener);
    static bool InterstitialIsReady(const std::string& eventKey);
    static bool InterstitialSafeIsReady(const std::string& eventKey);
    static void ShowInterstitialAd(const std::string& eventKey, std::shared_ptr<OnIntersListener> listener);
    static void ShowInterstitialSafeAd(const std::string& eventKey, std::shared_ptr<OnIntersListener> listener);
    static void LoadOpenAd();
    static void ShowOpenAd();
    static void CreateBanner(int width, int height, bool isbottom, int margin, int left);
    static void ClearBanner();
    static void showMediationDebugger();

    // The store
    /// The local time in ticks of 100 ns since the year 1, followed by up to four random digits.
    static std::string GenerateOrderNo();
    static bool CanPay();
    static void Pay(const Order& order, std::shared_ptr<OnPayListener> listener);
    /// The Android SDK has no such query: the listener is never called.
    static void GetPurchased(const std::string& pid, const std::shared_ptr<OnGetPurchasedListener>& listener);
    static void AppReview();

    // Offer walls and cashing out
    static void ShowOfferwall(OfferWallType ty, std::shared_ptr<OnOfferwallListener> listener);
    static void GetOfferwall(OfferWallType ty, std::shared_ptr<OnGetOfferwallListener> listener);
    static void GetGoldCashOut(std::shared_ptr<GetGoldCashOutListener> listener);
    static void Cashout(const CashOutData& data, int gold, int days, int watch, double amount,
                        std::shared_ptr<CashoutCallbackListener> listener);
    static void PostCashOut(const std::string& account, const std::string& name, const std::string& email,
                            CashoutType cashouttype, double amount);

    // The device
    static void Vibrator(const std::vector<int64_t>& longArray);
    /// The country code of the device's locale.
    static std::string GetLocale();
};

}  // namespace tilewyrm::OrbenoSDK
