/*
 * Checks that static fields of several classes belong to one game and not to the process. The test
 * reads the first values, changes most of them, restarts the engine and reads again. Both lambdas
 * reach the fields anew through their accessors at each call, so neither holds a reference to the
 * game that has ended.
 */
#include <gtest/gtest.h>

#include "arena/extras/RankInfo.h"
#include "engine/core/Json.h"
#include "framework/events/EventManager.h"
#include "framework/hub/UIMain.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/UIBase.h"
#include "framework/record/DataManager.h"
#include "support/EngineTest.h"

namespace tilewyrm {
namespace {

using KeptFieldsTest = EngineTest;

// Nothing reads these, but they belong to the running game like every other static, so that a second game in the
// same process starts from their first values.
TEST_F(KeptFieldsTest, TheFieldsThatNothingReadsStartAgainWithEachGame) {
    // The accessors return references, so these lines write to the fields themselves. Each value
    // differs from the first one, for otherwise a field that was not reset would go unnoticed: id
    // starts at 2 and isbool at true.
    const auto change = [] {
        UIBase::lis().ranklist.emplace_back();
        UIBase::duishou() = 7;
        UIBase::id() = 7;
        UIBase::duishouInfo().push_back(Json::object());
        UIMain::CurTime() = "12:00";
        UIMain::AddCoin() = 7;
        UIMain::AddClothCoin() = 7;
        GameManager::subWeekEndTime() = 7;
        GameManager::isbool() = false;
        EventManager::RetrievalToggle().emplace_back();
        DataManager::instance().ver = "7";
    };
    const auto expectFirstValues = [](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(UIBase::lis().ranklist.empty());
        EXPECT_EQ(UIBase::duishou(), 0);
        EXPECT_EQ(UIBase::id(), 2);
        EXPECT_TRUE(UIBase::duishouInfo().empty());
        EXPECT_EQ(UIMain::CurTime(), "");
        EXPECT_EQ(UIMain::AddCoin(), 0);
        EXPECT_EQ(UIMain::AddClothCoin(), 0);
        EXPECT_EQ(GameManager::subWeekEndTime(), 0);
        EXPECT_TRUE(GameManager::isbool());
        EXPECT_TRUE(EventManager::RetrievalToggle().empty());
        const DataManager& holder = DataManager::instance();
        EXPECT_EQ(holder.ver, "0");
        EXPECT_TRUE(holder.isOrganic);
        // With 86400 s to the day this makes 604800 s, and the line below 2592000 s.
        EXPECT_EQ(holder.WeeksTotalSecond, 7 * holder.DaysTotalSecond);
        EXPECT_EQ(holder.MonthlyCardTotalSecond, 30 * holder.DaysTotalSecond);
        EXPECT_EQ(holder.DaysTotalSecond, 86400);
    };

    // Read once before the change, to show that these are the first values and not merely those
    // after a restart.
    expectFirstValues("first game");
    change();
    Restart();
    expectFirstValues("second game");
}

}  // namespace
}  // namespace tilewyrm
