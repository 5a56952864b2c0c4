#include "framework/rules/WeeklyPrize.h"

#include "framework/rules/KeptGrants.h"
#include "framework/rules/Reward.h"

namespace tilewyrm {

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

void SettleWeeklyReward(PlayerData& record, NetWorkPlayData& copy) {
    copy.IsRewardRankPk = 0;
    record.rankRewardPaidWeek = copy.user_WeekEndTime;
}

}  // namespace tilewyrm
