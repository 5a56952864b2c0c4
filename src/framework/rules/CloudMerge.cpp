#include "framework/rules/CloudMerge.h"

#include <algorithm>

#include "framework/record/RecordBounds.h"
#include "framework/rules/KeptGrants.h"
#include "framework/rules/WeeklyPrize.h"

namespace tilewyrm {
namespace {

/// Calls `visit(recordField, copyField)` for each field that travels both ways.
template <class Local, class Cloud, class Visitor>
void ForEachSharedField(Local& record, Cloud& copy, Visitor visit) {
    visit(record.name, copy.user_name);
    visit(record.icon, copy.user_icon);
    visit(record.curLevel, copy.user_Level);
    visit(record.backPropCount, copy.user_backPropCount);
    visit(record.refshPropCount, copy.user_refshPropCount);
    visit(record.tipsPropCount, copy.user_tipsPropCount);
    visit(record.limitBackAds, copy.limitBackAds);
    visit(record.limitRefshAds, copy.limitRefshAds);
    visit(record.limitTipsAds, copy.limitTipsAds);
    visit(record.freeTime, copy.freeTime);
    visit(record.endfreeTime, copy.endfreeTime);
    visit(record.endRemainingTime, copy.endRemainingTime);
    visit(record.coin, copy.Coin);
    visit(record.rations, copy.rations);
    visit(record.pkScore, copy.pkScore);
    visit(record.RemberCurDay, copy.RemberCurDay);
    visit(record.physical, copy.physical);
    visit(record.dailyFreeCoinTimes, copy.dailyFreeCoinTimes);
    visit(record.dailyFreeRationsTimes, copy.dailyFreeRationsTimes);
    visit(record.combatPower, copy.combatPower);
    visit(record.AttributesNums, copy.AttributesNums);
    visit(record.isFinishGuide, copy.isFinishGuide);
    visit(record.FeedCount, copy.feedCount);
    visit(record.battleCount, copy.battleCount);
    visit(record.PKCount, copy.pkCount);
    visit(record.PKCountAdsAdd, copy.PKCountAdsAdd);
    visit(record.PKCountBuyAdd, copy.PKCountBuyAdd);
    visit(record.SendScoreCount, copy.SendScoreCount);
}

}  // namespace

void CopyToCloud(const PlayerData& record, NetWorkPlayData& copy) {
    ForEachSharedField(record, copy, [](const auto& local, auto& cloud) { cloud = local; });
    copy.user_WeekEndTime = record.remberWeek;
    copy.heldGrantIds = record.heldGrantIds;
    // Before the server's first reply, lives are timed by the device's clock, which may say anything: so that every
    // device reads this copy back, it goes up within the bounds.
    HoldWithinBounds(copy);
}

MergeWinner MergeWithCloud(PlayerData& record, NetWorkPlayData& copy, int64_t now) {
    record.isVip = copy.isVip = record.isVip || copy.isVip;
    MergeWeeks(record, copy);
    if (copy.user_Level < record.curLevel || (record.isFinishGuide && !copy.isFinishGuide)) {
        KeepTheRecordsWeek(record, copy);
        // The server holds them already, in a copy that this progress now replaces.
        AcknowledgeGrants(record, copy.heldGrantIds);
        return MergeWinner::Local;
    }
    ForEachSharedField(record, copy, [](auto& local, const auto& cloud) { local = cloud; });
    TakeTheCopysWeek(record, copy);
    GiveKeptGrants(record, copy, now);
    return MergeWinner::Cloud;
}

}  // namespace tilewyrm
