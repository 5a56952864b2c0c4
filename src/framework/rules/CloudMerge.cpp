#include "framework/rules/CloudMerge.h"

#include <algorithm>

#include "framework/rules/KeptGrants.h"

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

/// Whether the record has already been paid the weekly prize that the copy shows as pending.
bool HasBeenPaid(const PlayerData& record, const NetWorkPlayData& copy) {
    return copy.IsRewardRankPk > 0 && record.rankRewardPaidWeek != 0 &&
           copy.user_WeekEndTime <= record.rankRewardPaidWeek;
}

/// Whether the record asked the rank of a week that the copy has not seen, and the answer is lost: the rank went up
/// only with this device's uploads, none of which reached the server, and it has not been paid here. A prize that was
/// paid here stands in the record or is given to the copy as a kept grant, and must not be offered again.
bool MustAskTheWeekAgain(const PlayerData& record, const NetWorkPlayData& copy) {
    const auto isPrize = [](const KeptGrant& grant) { return PrizeWeekOf(grant.id).has_value(); };
    return copy.IsRewardRankPk == 0 && copy.user_WeekEndTime != 0 && copy.user_WeekEndTime < record.remberWeek &&
           record.rankRewardPaidWeek < record.remberWeek && std::ranges::none_of(record.keptGrants, isPrize);
}

}  // namespace

void CopyToCloud(const PlayerData& record, NetWorkPlayData& copy) {
    ForEachSharedField(record, copy, [](const auto& local, auto& cloud) { cloud = local; });
    copy.user_WeekEndTime = record.remberWeek;
    copy.heldGrantIds = record.heldGrantIds;
}

MergeWinner MergeWithCloud(PlayerData& record, NetWorkPlayData& copy, int64_t now) {
    record.isVip = copy.isVip = record.isVip || copy.isVip;
    // An older record, such as the backup, must not have a week paid that the copy has already settled.
    if (record.remberWeek != 0) record.remberWeek = std::max(record.remberWeek, copy.user_WeekEndTime);
    // Whichever side wins, that rank is asked again at the next server time, and its prize offered.
    if (MustAskTheWeekAgain(record, copy)) record.remberWeek = copy.user_WeekEndTime;
    if (copy.user_Level < record.curLevel || (record.isFinishGuide && !copy.isFinishGuide)) {
        // The claim's own upload may have failed, leaving the server a copy from before it, or one on which another
        // device has asked for the same rank a week later.
        if (HasBeenPaid(record, copy) || PendsAKeptPrize(record, copy)) copy.IsRewardRankPk = 0;
        // The server holds them already, in a copy that this progress now replaces.
        AcknowledgeGrants(record, copy.heldGrantIds);
        return MergeWinner::Local;
    }
    ForEachSharedField(record, copy, [](auto& local, const auto& cloud) { local = cloud; });
    // A record that has seen no week, as on a device new to the account, takes the copy's: the copy's rank is still to
    // be asked for, and a pending prize keeps the week that it is claimed under, which another device may have used.
    if (record.remberWeek == 0) record.remberWeek = copy.user_WeekEndTime;
    // The coins and props taken from the copy have not had its pending prize, whatever this device was paid.
    if (copy.IsRewardRankPk > 0) record.rankRewardPaidWeek = 0;
    GiveKeptGrants(record, copy, now);
    return MergeWinner::Cloud;
}

}  // namespace tilewyrm
