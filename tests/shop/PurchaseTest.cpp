/*
 * Buys products through the shop page and checks the price, the grant, the save and the calls to
 * the store's SDK. A purchase runs from the tap through an order on the server to the payment
 * prompt, and the goods come only after the payment is reported. The tests cut in at each of these
 * stages with a refusal, a cancellation, a doubled report or a page that has closed. The last two
 * cover the older shop button and the purchase dialog, which are placed on the canvas directly.
 */
#include "ShopFixture.h"
#include "engine/layout/Layout.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/UIController.h"
#include "sdk/listeners/OnPayListener.h"
#include "shop/page/UIShop.h"
#include "shop/store/ShopID.h"
#include "support/LevelPlayer.h"
#include "support/ScriptedServer.h"

namespace tilewyrm {
namespace {

using OrbenoSDK::OnPayListener;
using testing::HasSubstr;
using testing::StartsWith;

constexpr char kSmallPack[] = "trsShopItemGroup/ItemShop1";
constexpr char kRemoveAds[] = "BgRemoveAds/btnUnlockRemoveAds";
constexpr char kRestore[] = "BgRemoveAds/btnRestore";

class Purchases : public ShopFixture {
protected:
    void Buy(const std::string& button) {
        Tap(OnPage(button));
        Tap("SdkOverlay/btnOk");
    }

    /// Wins a level and goes home; tells whether an ad came between.
    bool LevelEndsWithAnAd() {
        // Set anew on each call, since winning moves the player on and the calls are to be
        // compared on the same level.
        Do(fmt::format("set curLevel {}", kShopLevel));
        OpenTab("Level");
        Tap("UILevelEntry/BG/Bottom/btnStart");
        LevelPlayer::Win(*driver);
        Wait(3);
        Tap("UIWinAndBox/Empty/btnHome");
        // Read before the tap below, which closes the prompt.
        const bool ad = Shown("SdkOverlay");
        if (ad) Tap("SdkOverlay/btnOk");
        return ad;
    }
};

TEST_F(Purchases, EachProductCostsAndGrantsExactlyItsRow) {
    // The rows stand in the order of their ids, because the loop counts the id up from 1 and
    // expects it in the Purchase_gold event. A row with 0 coins expects no event for earned
    // currency.
    const struct {
        const char *button, *storeId, *price, *changes;
        int coins;
    } products[] = {
        {kSmallPack, "100coins", "US $1.99", "coin +100", 100},
        {"trsShopItemGroup/ItemShop2", "1200coins", "US $14.99", "coin +1200", 1200},
        {"trsShopItemGroup/ItemShop3", "2800coins", "US $29.99", "coin +2800", 2800},
        {"trsShopItemGroup/ItemShop4", "5600coins", "US $49.99", "coin +5600", 5600},
        {"trsShopItemGroup/ItemShop5", "12000coins", "US $99.99", "coin +12000", 12000},
        {kRemoveAds, "removeads", "US $5.99", "isVip true", 0},
        {"bgNewBiePack/btnNewBiePack", "bbdragonbundle", "US $1.99",
         "coin +180, backPropCount +2, refshPropCount +3, tipsPropCount +1", 180},
    };
    for (int id = 1; const auto& [button, storeId, price, changes, coins] : products) {
        SCOPED_TRACE(storeId);
        const Json before = Record();
        Tap(OnPage(button));
        EXPECT_EQ(TextOf("SdkOverlay/Payment/price"), price);
        // An open prompt grants nothing yet.
        EXPECT_EQ(ChangesSince(before), "");
        Tap("SdkOverlay/btnOk");

        EXPECT_EQ(ChangesSince(before), changes);
        // The save on disk already holds the coins, with no wait after the payment.
        EXPECT_EQ(Saved().coin, Player().coin);
        EXPECT_EQ(TextOf("UIMain/Top/btnCoin/txtcoin"), std::to_string(Player().coin));
        std::vector<testing::Matcher<std::string>> calls{
            StartsWith(fmt::format(R"(Pay {{"productId":"org.tilewyrm.game.{}")", storeId)),
            fmt::format("Event CUSTOM Purchase_gold {}", id)};
        if (coins != 0) calls.emplace_back(fmt::format("Event CUSTOM earn_virtual_currency {}", coins));
        EXPECT_THAT(SdkCalls(), testing::ElementsAreArray(calls));

        // The old id is compared and then raised. This has to come after the event text above is
        // built from it and before the continue below, which would skip it.
        const bool isCoinPack = id++ <= static_cast<int>(ShopID::Coin5);
        ASSERT_EQ(Shown("UIReceiveRewards"), isCoinPack);
        if (!isCoinPack) continue;
        EXPECT_EQ(TextOf(OnPage(button + std::string("/txtNum"))), std::to_string(coins));
        EXPECT_EQ(TextOf(OnPage(button + std::string("/txtCost"))), price);
        // Closes the reward panel, which would otherwise still be shown when a later row expects
        // none.
        Tap("UIReceiveRewards");
    }
}

TEST_F(Purchases, TheServerAndTheStoreHearTheSameOrder) {
    ScriptedServer server;
    server.Reply(R"({"code": 1})");
    Tap(OnPage(kSmallPack));

    // The first SDK call is the payment, and its second element is JSON held in a string, hence
    // the second parse.
    const Json payment = Json::parse(Do("sdk")["calls"].at(0).at(1).get<std::string>());
    const std::string user = payment["user"];
    EXPECT_FALSE(user.empty());
    EXPECT_EQ(payment["serverName"], "s6");
    // The order is one text joined with "||". It must end with the same devOrderCode that the
    // store received, so that the two sides can be matched.
    EXPECT_THAT(server.TakeRequests().at(0).query.at("ext"),
                testing::AllOf(StartsWith("2||s6||" + user + "||"), HasSubstr("||desktop||" TILEWYRM_VERSION "||"),
                               testing::EndsWith(payment["devOrderCode"].get<std::string>() + "||" + user + "||0")));
}

TEST_F(Purchases, WhatIsNotPaidForChangesNothing) {
    const Json before = Record();

    // No row means no price, so neither the SDK nor the callback may be called.
    UIShop::Pay(static_cast<int>(ShopID::GiantPack), [] { ADD_FAILURE() << "granted a product without a row"; });
    Wait(1);
    EXPECT_THAT(SdkCalls(), testing::IsEmpty());

    Tap(OnPage(kSmallPack));
    // A success reported for another product than the one being paid for must not grant either of
    // them.
    OnPayListener::onIosResult("1", "org.tilewyrm.game.12000coins");
    Tap("SdkOverlay/btnCancel");
    EXPECT_TRUE(log.Contains("充值失败"));
    EXPECT_TRUE(log.Contains("支付失败"));
    EXPECT_THAT(SdkCalls(), testing::ElementsAre(StartsWith("Pay")));

    ScriptedServer server;
    // With code -1 the order is refused by the server, and the store is never asked.
    server.Reply(R"({"code": -1})");
    Tap(OnPage(kSmallPack));
    EXPECT_TRUE(log.Contains("订单beat"));
    EXPECT_THAT(SdkCalls(), testing::IsEmpty());

    EXPECT_EQ(ChangesSince(before), "");
}

TEST_F(Purchases, APaymentReportedTwiceIsGrantedOnceAndNeverInsideTheReport) {
    const Json before = Record();
    Tap(OnPage(kSmallPack));
    OnPayListener::onIosResult("1", "org.tilewyrm.game.100coins");
    // The report alone changes nothing before the next frame. The tap on btnOk then reports the
    // payment a second time, and the total is still 100.
    EXPECT_EQ(ChangesSince(before), "");
    Tap("SdkOverlay/btnOk");
    EXPECT_EQ(ChangesSince(before), "coin +100");
}

TEST_F(Purchases, APaymentIsGrantedAndSavedAfterItsPageHasGone) {
    Do("open UIShop");
    Wait(1);
    Tap(OnPage("bgNewBiePack/btnNewBiePack"));
    // The page that started the payment is removed while the prompt is open, so the grant cannot
    // depend on it.
    UIController::Instance().RemoveAllPanel();
    UIController::Instance().ActivePanel(UIPanelType::UIMain, false);
    Wait(1);
    Tap("SdkOverlay/btnOk");
    EXPECT_EQ(Saved().coin, 180);
}

TEST_F(Purchases, AdRemovalStopsInterstitialsAndSurvivesARestartAndTheLossOfTheLocalSave) {
    EXPECT_TRUE(LevelEndsWithAnAd());
    OpenTab("Shop");
    Tap(OnPage(kRestore));
    EXPECT_EQ(TextOf("FontText/FontText"), "No Record");
    Buy(kRemoveAds);
    EXPECT_FALSE(Interactable(OnPage(kRemoveAds)));
    EXPECT_FALSE(Interactable(OnPage(kRestore)));
    EXPECT_FALSE(LevelEndsWithAnAd());

    Start();
    EXPECT_TRUE(Player().isVip);

    Quit();
    // The save must exist, while its backup may not. With both gone, the flag can only come back
    // from somewhere else.
    EXPECT_TRUE(std::filesystem::remove(data.Path() / "Data.txt"));
    std::filesystem::remove(data.Path() / "Databak.txt");
    Start();
    EXPECT_TRUE(Player().isVip);
    EXPECT_FALSE(LevelEndsWithAnAd());

    // Clears the flag by hand, so that the restore button has something to bring back.
    Do("set isVip false");
    OpenTab("Shop");
    Tap(OnPage(kRestore));
    EXPECT_EQ(TextOf("FontText/FontText"), "Restored");
    EXPECT_FALSE(Interactable(OnPage(kRemoveAds)));
}

TEST_F(Purchases, TheOlderShopButtonSellsOnItsOwnServerAndThenHides) {
    Layout::Instantiate("UIPrefab/ShopItem", UIController::UICanvas());
    Wait(0.1);
    EXPECT_EQ(TextOf("removeAds/title"), "172");
    Tap("removeAds/restore");
    EXPECT_EQ(TextOf("FontText/FontText"), "No Record");

    Tap("removeAds/buy");
    Tap("SdkOverlay/btnOk");
    // This button names server "s5", whereas the shop page names "s6".
    EXPECT_THAT(SdkCalls(), testing::ElementsAre(HasSubstr(R"("serverName":"s5")")));
    EXPECT_FALSE(Shown("removeAds"));
    EXPECT_TRUE(Shown("UIReceiveRewards"));
    EXPECT_TRUE(GameManager::instance().user_NetWorkPlayData->isVip);
}

TEST_F(Purchases, ThePurchaseDialogSellsNothingAndCloses) {
    Layout::Instantiate("UIPrefab/UIPurchase", UIController::UICanvas());
    Wait(1);
    const Json before = Record();
    // btnClose comes last, since the dialog is gone after it.
    for (const std::string button : {"btnGold", "btnAD", "btnClose"}) Tap("UIPurchase/BG/Bluebg/Btn/" + button);
    EXPECT_FALSE(Shown("UIPurchase"));
    EXPECT_EQ(ChangesSince(before), "");
}

}  // namespace
}  // namespace tilewyrm
