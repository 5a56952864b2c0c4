#pragma once

#include <cstdint>
#include <string>

#include "framework/record/NetWorkPlayData.h"
#include "framework/rules/DailyReset.h"
#include "framework/util/Durations.h"

// The prize of a past week on the arena board. The rule:
// - Week ends only move on. The rank of the copy's week is asked once the server's time has passed that week's end
//   and the server tells of a later week; a reply from behind the clock, which tells of an earlier week, asks nothing.
// - The first answer settles the week: the copy holds the rank as pending, and the record moves on to the server's
//   week, so that the same week is never asked twice. One rank is pending at a time.
// - The claim pays the pending prize once, under the copy's week (see KeptGrants.h), and settles it.
// - Across devices and older copies: a prize is not given to a copy from a later week than its own, since that copy
//   has asked the same rank on another device. When the record stands instead, such a copy's pending rank is that
//   prize's, unless the copy has claimed one since. A prize paid here is not offered again by an older copy, and the
//   rank of a week whose answer was lost with this device's uploads is asked again.
// Screens only show the prize; the game manager asks, and calls the claim. The login's merge calls the rest.

namespace tilewyrm {

struct Reward;

/// How far past the server's time a week end may lie: a week, and the days by which one run's clock may be ahead of the
/// next one's (see `kResetDaysAhead`). A week end further on no server time can have told, and it is taken anew.
inline constexpr int64_t kWeekEndsAhead = (7 + kResetDaysAhead) * kDay;

/// Takes the server's week, which ends at `weekEnd`, into a record or copy that has seen none, or whose week no server
/// time up to `now` can have told.
void NoteServerWeek(PlayerData& record, NetWorkPlayData& copy, int64_t now, int64_t weekEnd);

/// Whether the rank of the copy's week is to be asked, at the server's time `now`, in its week that ends at `weekEnd`.
bool IsWeekRankDue(const PlayerData& record, const NetWorkPlayData& copy, int64_t now, int64_t weekEnd);

/// Takes the rank of the copy's week (0 when unplaced), asked in the server's week that ends at `weekEnd`. False,
/// changing nothing, when that week has had its answer.
bool TakeWeekRank(PlayerData& record, NetWorkPlayData& copy, int rank, int64_t weekEnd);

/// The claim of a pending prize: gives it, keeps it under the copy's week (the record's, with no copy), and settles the
/// week. Unlimited lives run from `now`. False, giving nothing, when that week's prize is held already. Saves nothing.
bool ClaimWeeklyPrize(PlayerData& record, NetWorkPlayData* copy, const Reward& prize, int64_t now);

/// At a merge, before either side stands: an older record, such as the backup, takes the copy's later week, and a week
/// whose answer this device lost is asked again.
void MergeWeeks(PlayerData& record, NetWorkPlayData& copy);
/// When the record stands: settles in the copy a pending prize that the record has been paid or keeps.
void KeepTheRecordsWeek(const PlayerData& record, NetWorkPlayData& copy);
/// When the copy's progress is taken: a record that has seen no week takes the copy's, and the coins and props taken
/// have not had the copy's pending prize.
void TakeTheCopysWeek(PlayerData& record, const NetWorkPlayData& copy);

/// Whether a prize that the record keeps is of an earlier week than the copy's, which has had it on another device.
bool IsPrizeOfAnEarlierWeek(const KeptGrant& grant, const NetWorkPlayData& copy);
/// A kept grant given again to a copy: when it is the prize that the copy shows as pending, it settles that.
void SettleGivenPrize(PlayerData& record, NetWorkPlayData& copy, const std::string& grantId);

/// The bookkeeping of a claimed weekly prize: the copy no longer holds it, and the record remembers it was paid, in
/// case the copy's upload fails and an older copy comes back.
void SettleWeeklyReward(PlayerData& record, NetWorkPlayData& copy);

}  // namespace tilewyrm
