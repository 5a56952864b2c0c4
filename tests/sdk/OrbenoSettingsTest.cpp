/*
 * Checks how the SDK settings are read from a stored JSON record, how they fall back on defaults
 * and when a change is announced. Each test writes or omits the record first, since the settings
 * are loaded when something asks for them and are then kept. The static properties, the instance
 * and the payload all draw on that one loaded record.
 */
#include "sdk/extras/OrbenoSettings.h"

#include <gmock/gmock.h>

#include "engine/core/Record.h"
#include "sdk/extras/OrbenoConfig.h"
#include "support/EngineTest.h"

namespace tilewyrm::OrbenoSDK {
namespace {

class SdkSettings : public EngineTest {
protected:
    void Store(std::string_view json) { data.Write("settings/OrbenoSettings.json", json); }
};

TEST_F(SdkSettings, TheStoredRecordFillsThePropertiesAndThePayload) {
    // Index 1 selects the second id, " 42\t", which is trimmed to "42" when read.
    Store(R"({"appIds": ["1", " 42\t"], "selectedAndroidAppIndex": 1, "andAdmobAppId": "plain", "andAdjustToken": "a",
              "andEventAdvToken": "b", "andEventActiveToken": "c", "andAppkey": "d", "andtapjoy_sdkKey": "e",
              "andAdmobOpenAdId": "f", "andRewordVideo": "g", "andIntersVideo": "h", "andBanner": "i"})");

    EXPECT_EQ(OrbenoSettings::AppId(), "42");
    EXPECT_TRUE(OrbenoSettings::IsValidAppId());
    // The record holds no client tokens, so the selected index finds none and the read throws
    // instead of giving an empty text.
    EXPECT_THROW(OrbenoSettings::ClientToken(), std::out_of_range);
    EXPECT_EQ(OrbenoSettings::Instance().andAdmobAppId, "plain");
    EXPECT_EQ(JsonText(ToJson(OrbenoConfigIS())),
              R"({"adjust_token":"a","event_adv_token":"b","event_active_token":"c","appkey":"d","tapjoy_sdkkey":"e",)"
              R"("tapjoy_offerwall":null,"admob_openadid":"f","isAutoOpenAd":true,"rewordvideo":"g",)"
              R"("interstitial":"h","banner":"i"})");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("GetInitState")));
}

TEST_F(SdkSettings, AFileOfAnotherKindGivesTheDefaults) {
    for (const char* stored : {"[1, 2]", R"({"cookie": "yes"})"}) {
        Store(stored);
        // Drops the instance left by the previous round, so that the newly stored text is what
        // gets read.
        Restart();
        // Has to come before the property reads: by the end of the round an instance exists and
        // this would no longer be null.
        EXPECT_EQ(OrbenoSettings::NullableInstance(), nullptr);
        EXPECT_FALSE(OrbenoSettings::IsValidAppId());
        EXPECT_THAT(OrbenoSettings::AppLabels.Get(), testing::ElementsAre("App Name"));
        EXPECT_EQ(OrbenoSettings::NullableInstance(), &OrbenoSettings::Instance());
    }
}

TEST_F(SdkSettings, OnlyRealChangesAreAnnounced) {
    int changes = 0;
    const auto callback = std::make_shared<Action>([&] { ++changes; });
    OrbenoSettings::RegisterChangeEventCallback(callback);
    // Two registrations less one removal leave one: the three changes below count 3, not 6 or 0.
    OrbenoSettings::RegisterChangeEventCallback(callback);
    OrbenoSettings::UnregisterChangeEventCallback(callback);

    OrbenoSettings::Cookie.Set(true);
    OrbenoSettings::AppIds.Set(OrbenoSettings::AppIds.Get());
    // Stores the new value without an announcement, unlike IOSBanner below.
    OrbenoSettings::AndBanner.Set("silent");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(OrbenoSettings::AndBanner.Get(), "silent");

    OrbenoSettings::Cookie.Set(false);
    OrbenoSettings::AppIds.Set({"0"});
    OrbenoSettings::IOSBanner.Set("loud");
    EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace tilewyrm::OrbenoSDK
