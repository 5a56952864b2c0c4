/*
 * Opens single dialogs in a game that stands at level 5 and checks their texts, buttons and SDK
 * calls and the screens that follow. The rating and connection tests work through taps on node
 * paths, as a player would. The reward tests get the popup object from UIController, fill it
 * through its setters and read its nodes after half a second.
 */
#include "framework/dialogs/UIReceiveRewards.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/UIController.h"
#include "support/GameTest.h"

namespace tilewyrm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class DialogsTest : public GameTest {
protected:
    // The level appears in what the tests expect: the rating event is named rate_L5.
    DialogsTest() { StartAtLevel(5); }

    // The result of SdkCalls() is dropped on purpose, so that the next call returns just what the
    // taps of the test caused.
    void Open(const std::string& panel) {
        OpenPanel(panel);
        SdkCalls();
    }

    static UIReceiveRewards& OpenRewards() {
        return UIController::Instance().OpenPanel<UIReceiveRewards>(UIPanelType::UIReceiveRewards, UIType::Tips);
    }
};

TEST_F(DialogsTest, FiveStarsAskForAStoreReview) {
    Open("UIRate");
    EXPECT_EQ(TextOf("UIRate/bg/txtTips"), "Do you like this game?");
    // OK cannot be pressed until a star has been chosen.
    EXPECT_FALSE(Interactable("UIRate/bg/btnOK"));
    Tap("UIRate/bg/trsStarsGroup/star5");
    Tap("UIRate/bg/btnOK");
    EXPECT_THAT(SdkCalls(), IsSupersetOf({"Event CUSTOM rate_L5 5", "Event CUSTOM RateFiveStar ", "GGAppReview"}));
    EXPECT_THAT(Screens(), Contains("UIWinAndBox"));
    EXPECT_THAT(Screens(), Not(Contains("UIFeedback")));
    EXPECT_TRUE(Player().isAppReviewed);
}

TEST_F(DialogsTest, FewerStarsLeadThroughFeedbackToTheWonScreen) {
    Open("UIRate");
    Tap("UIRate/bg/trsStarsGroup/star5");
    // A later tap replaces the earlier choice: star 5 loses its image and the event carries 4.
    Tap("UIRate/bg/trsStarsGroup/star4");
    EXPECT_TRUE(Shown("UIRate/bg/trsStarsGroup/star4/imgStar"));
    EXPECT_FALSE(Shown("UIRate/bg/trsStarsGroup/star5/imgStar"));
    Tap("UIRate/bg/btnOK");
    // ElementsAre wants the exact list, so a RateFiveStar event or a GGAppReview call would fail
    // here.
    EXPECT_THAT(SdkCalls(), ElementsAre("Event CUSTOM rate_L5 4"));
    EXPECT_THAT(Screens(), ElementsAre("UIMain", "UILevelEntry", "UIFeedback"));
    EXPECT_TRUE(Player().isAppReviewed);
    Tap("UIFeedback/bg/btnClose");
    EXPECT_THAT(Screens(), Contains("UIWinAndBox"));
}

TEST_F(DialogsTest, TheNoConnectionDialogHasWordsAndAWayOut) {
    Open("UINoConnect");
    EXPECT_EQ(TextOf("UINoConnect/bg/txtTips"), "Oops,lost the connection");
    Tap("UINoConnect/bg/btnRetry");
    EXPECT_THAT(Screens(), Not(Contains("UINoConnect")));
}

TEST_F(DialogsTest, ARankRewardIsListedButNeitherSettledNorGranted) {
    auto& cloudCopy = GameManager::instance().user_NetWorkPlayData.value();
    // An arbitrary mark in the cloud copy; the popup has to leave it as it is.
    cloudCopy.IsRewardRankPk = 120;
    OpenRewards().SetInfo(Class_rankingawards{.D1 = 0.5, .D3 = 2, .C1 = 15}, "");
    Wait(0.5);
    EXPECT_EQ(Do("node UIReceiveRewards/List")["children"], Json({"item", "coin", "wqtl", "tips"}));
    EXPECT_EQ(TextOf("UIReceiveRewards/List/coin/face/amount"), "x15");
    EXPECT_EQ(TextOf("UIReceiveRewards/List/wqtl/face/amount"), "0.5h");
    EXPECT_FALSE(Shown("UIReceiveRewards/One"));
    EXPECT_THAT(SdkCalls(), Contains("Event CUSTOM earn_virtual_clothing 15"));
    EXPECT_EQ(cloudCopy.IsRewardRankPk, 120) << "settled by the claim";
    // The event for 15 coins was sent, yet the balance stays 0, because the popup shows and
    // reports a reward without paying it.
    EXPECT_EQ(Player().coin, 0);

    Do("point 0.1 0.9");
    EXPECT_FALSE(UIController::Instance().IsLoaded(UIPanelType::UIReceiveRewards));
}

TEST_F(DialogsTest, APurchaseFillsRowsOfFour) {
    Class_pricetable pack;
    // Five fields are set, which makes one full row of four cells and a second row with the fifth.
    pack.C1 = 100000;
    pack.D1 = pack.D2 = pack.D4 = pack.removeads = 1;
    auto& popup = OpenRewards();
    popup.SetInfo(pack, "three");
    Wait(0.5);

    std::vector<std::vector<std::string>> rows;
    for (const Node* row : popup.Bind<Node>("Grid")->Children()) {
        // The reference is used up before the next emplace_back, which may move the rows in
        // memory.
        auto& names = rows.emplace_back();
        for (const Node* cell : row->Children()) names.push_back(cell->Name());
    }
    EXPECT_THAT(rows, ElementsAre(ElementsAre("coin", "wqtl", "back", "ref"), ElementsAre("noAds")));
    EXPECT_EQ(TextOf("UIReceiveRewards/Grid/row/coin/face/amount"), "x100000");
}

TEST_F(DialogsTest, ADressItemStandsAloneWithoutANumber) {
    // Setinfo and SetInfo are two methods that differ in one letter's case; this one takes a
    // single text.
    OpenRewards().Setinfo("P.9.10");
    Wait(0.5);
    EXPECT_TRUE(Shown("UIReceiveRewards/One/rewards/imgRewardIcon"));
    EXPECT_FALSE(Shown("UIReceiveRewards/One/rewards/number"));
}

}  // namespace
}  // namespace tilewyrm
