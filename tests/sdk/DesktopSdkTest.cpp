#include "standin/sdk/DesktopSdk.h"

#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "engine/java/Java.h"
#include "sdk/OrbenoApp.h"
#include "sdk/Order.h"
#include "sdk/extras/CashoutCallbackListener.h"
#include "sdk/extras/GetGoldCashOutListener.h"
#include "sdk/extras/OnGetOfferwallListener.h"
#include "sdk/extras/OnOfferwallListener.h"
#include "sdk/extras/OrbenoConfig.h"
#include "sdk/listeners/OnIntersListener.h"
#include "sdk/listeners/OnLoginListener.h"
#include "sdk/listeners/OnPayListener.h"
#include "sdk/listeners/OnRewardListener.h"
#include "sdk/listeners/SDKCallbackListener.h"
#include "standin/sdk/SdkCallLog.h"
#include "support/EngineTest.h"
#include "support/Notes.h"

namespace tilewyrm::OrbenoSDK {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class DesktopSdkTest : public EngineTest {
protected:
    /// Logs in on a fresh engine; gives the guest id, or "failed".
    std::string GuestIdAfterRestart() {
        // The restart drops what the old engine held in memory, so an id that comes back unchanged
        // was read from the data folder.
        Restart();
        DesktopSdk::Install("en");
        std::string id;
        // The callbacks write to a local variable, so the login has to report before this method
        // returns. The fixture's engine waits for the SDK, unlike the one in SdkThreads.
        OrbenoApp::GuestLogin(OnLoginListener::Create([&](int, const std::string& uid) { id = uid; },
                                                      [&](int, const std::string&) { id = "failed"; }));
        return id;
    }

    // Take hands over the notes so far and empties them, so a test can compare one round at a
    // time.
    Notes notes;
};

TEST_F(DesktopSdkTest, TheGuestIdIsPrivateStableAndDiffersBetweenDataFolders) {
    const std::string id = GuestIdAfterRestart();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    // An exact comparison: an extra right for the group or for others fails it.
    EXPECT_EQ(fs::status(data.Path() / "guest-id").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(GuestIdAfterRestart(), id);

    OrbenoApp::GetInitState(SDKCallbackListener::Create(notes.As("started")));
    Frames(1);
    // The id may appear neither in the start report nor in the log.
    EXPECT_THAT(notes.Take(), ElementsAre(testing::Not(testing::HasSubstr(id))));
    EXPECT_FALSE(log.Contains(id));

    const TempFolder other;
    // The folder is part of the configuration and takes effect with the restart inside the next
    // call.
    config.dataFolder = other.Path();
    EXPECT_NE(GuestIdAfterRestart(), id);
}

TEST_F(DesktopSdkTest, ADamagedGuestIdIsReplacedAndAnUnreadableOneFailsTheLogin) {
    // This text is not 32 hex digits, so it must not be taken over as an id.
    data.Write("guest-id", "&uid=1");
    EXPECT_THAT(GuestIdAfterRestart(), testing::MatchesRegex("[0-9a-f]{32}"));

    fs::remove(data.Path() / "guest-id");
    // A directory under the file's name can neither be read nor overwritten as a file, so the
    // login has to fail instead of going on with an id that cannot be kept.
    fs::create_directory(data.Path() / "guest-id");
    EXPECT_EQ(GuestIdAfterRestart(), "failed");
    EXPECT_FALSE(OrbenoApp::CheckLogin());
}

TEST_F(DesktopSdkTest, ItReportsWhatItsSettingsSay) {
    data.Write("settings/standin.json", R"({"adsReady": false, "organic": true, "network": "Some Ads"})");
    DesktopSdk::Install("en");

    OrbenoApp::GetInitState(SDKCallbackListener::Create(notes.As("started")));
    // The report ends with the organic flag and the network's name, both taken from the settings.
    EXPECT_THAT(notes.Take(), ElementsAre(testing::HasSubstr(" true Some Ads")));
    EXPECT_FALSE(OrbenoApp::RewardAdIsReady("key"));
    EXPECT_FALSE(OrbenoApp::InterstitialIsReady("key"));
    EXPECT_FALSE(OrbenoApp::InterstitialSafeIsReady("key"));
}

TEST_F(DesktopSdkTest, ThePlayersAnswerDecidesTheReport) {
    bool accept = true;
    // The handler refers to the variable itself, so changing accept below changes the answers
    // without a new connection.
    DesktopSdk::Install("en").prompted.Connect([&](const SdkPrompt& prompt) { prompt.answer(accept); });
    const auto showAll = [&] {
        OrbenoApp::ShowRewardVideoAd("key", OnRewardListener::Create(notes.As("reward")));
        OrbenoApp::ShowInterstitialAd("key", OnIntersListener::Create(notes.As("closed")));
        OrbenoApp::Pay({"coins", "77"}, OnPayListener::Create(notes.As("paid"), notes.As("unpaid")));
        return notes.Take();
    };

    EXPECT_THAT(showAll(), ElementsAre("reward 0", "closed", "paid 77 coins"));
    accept = false;
    // After a refusal the reward listener hears nothing and the payment fails with -2, but the
    // interstitial still reports that it closed, since the game waits for that.
    EXPECT_THAT(showAll(), ElementsAre("closed", testing::StartsWith("unpaid -2")));
}

TEST_F(DesktopSdkTest, ItAnswersTheCallsThatNoScreenMakes) {
    DesktopSdk& sdk = DesktopSdk::Install("en");
    int prompts = 0;
    sdk.prompted.Connect([&](const SdkPrompt& prompt) {
        ++prompts;
        prompt.answer(true);
    });

    // The short made-up values are easy to search for in the log at the end of this test.
    OrbenoApp::InitByMAX({"t1", "t2", "t3", "k1", "video", "inter", "k2", "k3"},
                         SDKCallbackListener::Create(notes.As("started")));
    OrbenoApp::Login(true, OnLoginListener::Create(notes.As("in"), notes.As("out")));
    EXPECT_TRUE(OrbenoApp::CheckLogin());
    OrbenoApp::Logout();
    EXPECT_FALSE(OrbenoApp::CheckLogin());
    EXPECT_TRUE(OrbenoApp::CanPay());
    OrbenoApp::LoadOpenAd();
    OrbenoApp::ShowOpenAd();
    OrbenoApp::ShowOpenAd();
    // Two calls show one prompt, because a loaded open ad is used up by the first. The count is
    // taken here, before the other calls can add to it.
    EXPECT_EQ(prompts, 1);
    OrbenoApp::ShowInterstitialSafeAd("key", OnIntersListener::Create(notes.As("closed")));
    OrbenoApp::ShowOfferwall(OfferWallType::Tapjoy, std::make_shared<OnOfferwallListener>(notes.As("wall")));
    OrbenoApp::GetOfferwall(OfferWallType::Tapjoy, std::make_shared<OnGetOfferwallListener>(notes.As("credits")));
    // The list itself cannot be compared as a note, so its size is noted.
    OrbenoApp::GetGoldCashOut(GetGoldCashOutListener::Create([&](auto list) { notes.As("options")(list.size()); }));
    OrbenoApp::Cashout({}, 1, 2, 3, 4.5, CashoutCallbackListener::Create(notes.As("cashed")));
    OrbenoApp::PostCashOut("account", "name", "mail", CashoutType::Gold, 1);
    OrbenoApp::showMediationDebugger();

    // Calls without a listener, such as Logout and PostCashOut, leave no note, so the order here
    // is that of the reporting calls.
    EXPECT_THAT(notes.Take(), ElementsAre(testing::StartsWith("started"), testing::StartsWith("in 1"), "closed", "wall",
                                          "credits 0", "options 0", "cashed false"));
    EXPECT_TRUE(log.Contains(R"(OrbenoApp_Init: {"adjust_token":"***")"));
    // No line may hold one of the quoted tokens or keys passed to InitByMAX; the line above shows
    // the mask that replaces the first.
    EXPECT_THAT(log.lines, testing::Each(testing::Not(testing::ContainsRegex("\"[tk][123]\""))));
}

TEST_F(DesktopSdkTest, TheCallLogListsEachCallOnce) {
    SdkCallLog calls(DesktopSdk::Install("en"));
    OrbenoApp::LevelEvent("12", EventValue::PASS);
    OrbenoApp::Vibrator({0, 30});
    // A listener without a callback must be accepted. The safe variant is listed as an ordinary
    // interstitial with true as its last value.
    OrbenoApp::ShowInterstitialSafeAd("key", OnIntersListener::Create(nullptr));

    EXPECT_EQ(JsonText(calls.Take()),
              R"([["Event","LEVEL","12","PASS"],["Vibrator",[0,30]],["ShowInterstitialAd","key",true]])");
    // Taking the calls empties the list, so none is reported twice.
    EXPECT_EQ(JsonText(calls.Take()), "[]");
}

TEST_F(DesktopSdkTest, TheLocaleIsToldAsAPhoneWouldTellIt) {
    // Underscores become hyphens, and an encoding or a suffix such as @euro is dropped. Chinese
    // gains a script from its country, Hant for TW and Hans for CN, unless one is given, as in
    // zh-hans-hk. A region may be digits or absent, and C and POSIX count as American English.
    const struct {
        const char *given, *tag, *country, *name;
    } cases[] = {
        {"zh_TW", "zh-Hant-TW", "TW", "Chinese"},      {"zh_CN.UTF-8", "zh-Hans-CN", "CN", "Chinese"},
        {"zh-hans-hk", "zh-Hans-HK", "HK", "Chinese"}, {"zh", "zh", "", "Chinese"},
        {"de_DE@euro", "de-DE", "DE", "German"},       {"es-419", "es-419", "419", "Spanish"},
        {"C.UTF-8", "en-US", "US", "English"},         {"POSIX", "en-US", "US", "English"},
    };
    for (const auto& [given, tag, country, name] : cases) {
        SCOPED_TRACE(given);
        DesktopSdk::Install(given);
        EXPECT_EQ(Java::ActivityLocale(*Java::CurrentActivity())->Call("toLanguageTag"), JavaValue(tag));
        EXPECT_EQ(OrbenoApp::GetLocale(), country);
        const auto locale = JavaCast<JavaObjectPtr>(Java::CallStatic("java.util.Locale", "getDefault"));
        // The US locale is passed in, so the language's name comes back in English whatever the
        // row's own locale is.
        EXPECT_EQ(locale->Call("getDisplayLanguage", {Java::GetStatic("java.util.Locale", "US")}), JavaValue(name));
    }
}

TEST_F(DesktopSdkTest, AnOrderNumberIsTheLocalTimeInTicksAndAFewRandomDigits) {
    config.clock = [](double) { return 946'684'800.5; };  // Half a second into the year 2000 in Greenwich.
    // Starts the engine again so that it takes up the fixed clock.
    Restart();
    // In POSIX notation the sign is reversed, so XXX-1 is one hour ahead of Greenwich. The C
    // library takes up the change with tzset.
    setenv("TZ", "XXX-1", 1);
    tzset();
    const std::string number = OrbenoApp::GenerateOrderNo();
    // A tick is 100 nanoseconds, counted from the year 1. The start of 2000 is 630822816000000000;
    // the zone's hour adds 36000000000 and the half second 5000000. The tail runs from 0 to 9999
    // without leading zeros.
    EXPECT_THAT(number, testing::MatchesRegex("630822852005000000(0|[1-9][0-9]{0,3})"));
    // The clock stands still, so the two numbers can differ only in their random digits.
    EXPECT_NE(OrbenoApp::GenerateOrderNo(), number);
    // The variable belongs to the whole process and would otherwise shift local times in later
    // tests.
    unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace tilewyrm::OrbenoSDK
