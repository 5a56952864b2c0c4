#include "framework/rules/WeeklyPrize.h"

#include <algorithm>

#include "framework/rules/KeptGrants.h"
#include "framework/rules/Reward.h"

namespace tilewyrm {
namespace {

/// Whether the record has already been paid the weekly prize that the copy shows as pending.
bool HasBeenPaid(const PlayerData& record, const NetWorkPlayData& copy) {
    return copy.IsRewardRankPk > 0 && record.rankRewardPaidWeek != 0 &&
           copy.user_WeekEndTime <= record.rankRewardPaidWeek;
}

/// Whether the copy's pending rank is one whose prize the record keeps: the copy is from a later week than that prize,
/// and has claimed no prize since it parted from the record, so it waits with the first rank it asked since.
bool PendsAKeptPrize(const PlayerData& record, const NetWorkPlayData& copy) {
    const bool keptEarlier = std::ranges::any_of(
        record.keptGrants, [&](const KeptGrant& grant) { return IsPrizeOfAnEarlierWeek(grant, copy); });
    const bool claimedSince = std::ranges::any_of(
        copy.heldGrantIds, [&](const std::string& id) { return PrizeWeekOf(id) && !Holds(record.heldGrantIds, id); });
    return copy.IsRewardRankPk > 0 && keptEarlier && !claimedSince;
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

void NoteServerWeek(PlayerData& record, NetWorkPlayData& copy, int64_t now, int64_t weekEnd) {
    const auto unseen = [now](int64_t end) { return end == 0 || end > now + kWeekEndsAhead; };
    if (unseen(record.remberWeek)) record.remberWeek = weekEnd;
    if (unseen(copy.user_WeekEndTime)) copy.user_WeekEndTime = weekEnd;
}

bool IsWeekRankDue(const PlayerData& record, const NetWorkPlayData& copy, int64_t now, int64_t weekEnd) {
    const int64_t asked = copy.user_WeekEndTime;
    const bool ended = asked != 0 && asked <= now && asked < weekEnd;
    return ended && weekEnd > record.remberWeek && copy.IsRewardRankPk <= 0;
}

bool TakeWeekRank(PlayerData& record, NetWorkPlayData& copy, int rank, int64_t weekEnd) {
    if (weekEnd <= record.remberWeek) return false;
    copy.IsRewardRankPk = rank;
    record.remberWeek = weekEnd;
    return true;
}

bool ClaimWeeklyPrize(PlayerData& record, NetWorkPlayData* copy, const Reward& prize, int64_t now) {
    const bool given =
        GrantAndKeep(record, PrizeGrantId(copy ? copy->user_WeekEndTime : record.remberWeek), prize, now);
    if (copy) SettleWeeklyReward(record, *copy);
    return given;
}

void MergeWeeks(PlayerData& record, NetWorkPlayData& copy) {
    // An older record, such as the backup, must not have a week paid that the copy has already settled.
    if (record.remberWeek != 0) record.remberWeek = std::max(record.remberWeek, copy.user_WeekEndTime);
    // Whichever side wins, that rank is asked again at the next server time, and its prize offered.
    if (MustAskTheWeekAgain(record, copy)) record.remberWeek = copy.user_WeekEndTime;
}

void KeepTheRecordsWeek(const PlayerData& record, NetWorkPlayData& copy) {
    // The claim's own upload may have failed, leaving the server a copy from before it, or one on which another
    // device has asked for the same rank a week later.
    if (HasBeenPaid(record, copy) || PendsAKeptPrize(record, copy)) copy.IsRewardRankPk = 0;
}

void TakeTheCopysWeek(PlayerData& record, const NetWorkPlayData& copy) {
    // A record that has seen no week, as on a device new to the account, takes the copy's: the copy's rank is still to
    // be asked for, and a pending prize keeps the week that it is claimed under, which another device may have used.
    if (record.remberWeek == 0) record.remberWeek = copy.user_WeekEndTime;
    // The coins and props taken from the copy have not had its pending prize, whatever this device was paid.
    if (copy.IsRewardRankPk > 0) record.rankRewardPaidWeek = 0;
}

bool IsPrizeOfAnEarlierWeek(const KeptGrant& grant, const NetWorkPlayData& copy) {
    // A copy's week moves on only as a rank is asked, and the first rank asked from the copy that this device had is
    // the one whose prize this device kept. So a copy past the prize's week has asked for that prize on another device.
    const std::optional<int64_t> week = PrizeWeekOf(grant.id);
    return week && *week < copy.user_WeekEndTime;
}

void SettleGivenPrize(PlayerData& record, NetWorkPlayData& copy, const std::string& grantId) {
    if (copy.IsRewardRankPk > 0 && grantId == PrizeGrantId(copy.user_WeekEndTime)) SettleWeeklyReward(record, copy);
}

void SettleWeeklyReward(PlayerData& record, NetWorkPlayData& copy) {
    copy.IsRewardRankPk = 0;
    record.rankRewardPaidWeek = copy.user_WeekEndTime;
}

}  // namespace tilewyrm
