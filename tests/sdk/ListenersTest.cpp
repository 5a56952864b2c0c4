/*
 * Checks the listeners that carry SDK reports into the game's handlers. A report comes in either
 * through a listener's Invoke with a method name and arguments, or through a static onIosResult
 * that finds the current listener of its class. Handlers write into the shared notes and the
 * listeners write into the engine's log, so the tests compare both records. Notes are taken out
 * when read, which is why one Take covers everything since the last.
 */
#include <gmock/gmock.h>

#include "sdk/extras/CashoutCallbackListener.h"
#include "sdk/extras/GetGoldCashOutListener.h"
#include "sdk/extras/OnGetPurchasedListener.h"
#include "sdk/listeners/OnIntersListener.h"
#include "sdk/listeners/OnLoginListener.h"
#include "sdk/listeners/OnPayListener.h"
#include "sdk/listeners/OnRewardListener.h"
#include "sdk/listeners/SDKCallbackListener.h"
#include "support/EngineTest.h"
#include "support/Notes.h"

namespace tilewyrm::OrbenoSDK {
namespace {

using testing::ElementsAre;

class Listeners : public EngineTest {
protected:
    Notes notes;
};

TEST_F(Listeners, RunTheirHandlersInOrderOnEveryReportAndThenLog) {
    const auto listener = OnRewardListener::Create(notes.As("first"));
    const int second = listener->resultReward.Add(notes.As("second"));
    // Runs inside the report itself: by the time of the 2.0 report its log line must still be
    // absent, which shows that handlers run before logging.
    listener->resultReward.Add([&](double) { EXPECT_FALSE(log.Contains("onReward: 2")); });

    listener->Invoke("onReward", {0.5});
    listener->resultReward.Remove(second);
    listener->Invoke("onReward", {2.0});
    // A report without a value reaches no handler, so the notes stay at three entries, but it
    // still logs a line that ends in a space.
    listener->Invoke("onReward");

    EXPECT_THAT(notes.Take(), ElementsAre("first 0.5", "second 0.5", "first 2"));
    EXPECT_THAT(log.lines, ElementsAre("OnRewardListener_onReward: 0.5", "OnRewardListener_onReward: 2",
                                       "OnRewardListener_onReward "));
}

TEST_F(Listeners, RefuseACallThatFitsNoMethod) {
    const auto listener = OnLoginListener::Create(notes.As("success"), notes.As("failure"));
    EXPECT_THROW(listener->Invoke("onSuccess", {"1", "guest"}), JavaError);
    EXPECT_THROW(listener->Invoke("onSuccess", {1}), JavaError);
    EXPECT_THROW(listener->Invoke("onDone"), JavaError);
    EXPECT_TRUE(notes.Take().empty());
}

TEST_F(Listeners, NativeEntriesReachTheLatestListenerOfTheirClass) {
    // No listener exists yet: both entries must return without failing, and only the payment one
    // leaves a log line.
    OnIntersListener::onIosResult();
    OnPayListener::onIosResult("early", "coins");
    EXPECT_THAT(log.lines, ElementsAre("onIosResult_onPayed : early"));

    // Replaced by the next line before any report arrives, so "stale" must not turn up in the
    // notes.
    OnPayListener::Create(notes.As("stale"), notes.As("stale"));
    OnPayListener::Create(notes.As("paid"), notes.As("unpaid"));
    OnLoginListener::Create(notes.As("in"), notes.As("out"));
    OnIntersListener::Create(notes.As("closed"));
    OnRewardListener::Create(notes.As("reward"));
    SDKCallbackListener::Create(notes.As("started"));
    CashoutCallbackListener::Create(notes.As("cashed"));
    OnGetPurchasedListener::Create(notes.As("owned"));

    OnPayListener::onIosResult("42", "coins");
    // The text "-2" selects the failure handler, whereas "42" above selects success.
    OnPayListener::onIosResult("-2", "declined");
    OnLoginListener::onIosResult(1, "secret-guest");
    OnLoginListener::onIosResult(0, "offline");
    OnIntersListener::onIosResult();
    OnRewardListener::onIosResult(1.5);
    // Unlike Invoke without a value, this entry adds neither a note nor the bare log line, as the
    // last check shows.
    OnRewardListener::onIosResult();
    SDKCallbackListener::onIosResult("id", true, "net", "group");
    CashoutCallbackListener::onIosResult(true);
    OnGetPurchasedListener::onIosResult(false);

    EXPECT_THAT(notes.Take(),
                ElementsAre("paid 42 coins", "unpaid -2 declined", "in 1 secret-guest", "out 0 offline", "closed",
                            "reward 1.5", "started id true net group", "cashed true", "owned false"));
    EXPECT_TRUE(log.Contains("SDKCallbackListener_onResult: is_organic=True"));
    // The result code of the login is logged, the guest's name is not.
    EXPECT_TRUE(log.Contains("onIosResult : 1 "));
    EXPECT_FALSE(log.Contains("secret-guest"));
    EXPECT_THAT(log.lines, testing::Not(testing::Contains("OnRewardListener_onReward ")));
}

TEST_F(Listeners, OnlyAListOfCashOutOptionsIsPassedOn) {
    std::vector<std::vector<CashOutData>> lists;
    GetGoldCashOutListener::Create([&](const std::vector<CashOutData>& list) { lists.push_back(list); });

    // Six texts give two lists: one with a single option and one empty. The empty text, the
    // object, the broken JSON and the option with text for its gold do not reach the handler at
    // all.
    for (const char* text :
         {R"([{"abbr": "US", "amount": 2.5, "gold": 900}])", "[]", "", "{}", "[", R"([{"gold": "x"}])"}) {
        GetGoldCashOutListener::onIosResult(text);
    }

    ASSERT_THAT(lists, ElementsAre(testing::SizeIs(1), testing::IsEmpty()));
    // Fields absent from the JSON stay empty or zero.
    EXPECT_THAT(lists[0][0], testing::FieldsAre("", "US", 2.5, 900, 0, 0));
}

}  // namespace
}  // namespace tilewyrm::OrbenoSDK
