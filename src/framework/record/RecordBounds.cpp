/*
 * Checks and repairs the player record and its cloud copy by walking tables of fields and bounds,
 * one pair of tables for each struct: plain numbers, and periods. Both jobs visit the same tables,
 * so a field listed there is tested and held by the same limits. Repair moves a number to its
 * nearest bound but sets a period back to 0. The lengths of the name, the id list and the
 * attribute list stand in no table, so the public functions deal with them apart.
 */
#include "framework/record/RecordBounds.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/text/Clusters.h"
#include "framework/rules/KeptGrants.h"

namespace tilewyrm {
namespace {

/// Whether the field lies within its bounds. A number that is not one lies within none.
template <class Field, class Least, class Most>
bool Within(Field field, Least least, Most most) {
    return field >= least && field <= most;
}

template <class Field, class Least, class Most>
void Hold(Field& field, Least least, Most most) {
    // The test for NaN comes first because `std::clamp` finds NaN neither below nor above a bound
    // and would hand it back unchanged.
    if constexpr (std::is_floating_point_v<Field>) {
        const auto low = static_cast<double>(least);
        field = static_cast<Field>(std::isnan(field) ? low : std::clamp<double>(field, low, static_cast<double>(most)));
    } else {
        // Clamping in 64 bits lets int and int64_t fields share this branch. An icon of 40 becomes
        // 12, and a level of -4 becomes 1.
        field = static_cast<Field>(std::clamp<int64_t>(field, least, most));
    }
}

/// Calls `visit(field, least, most)` for each bounded number of a `PlayerData`, const or not, but its periods.
template <class Record, class Visit>
void ForEachBound(Record& record, Visit visit) {
    visit(record.icon, 1, kAvatars);
    visit(record.curLevel, 1, kMostLevel);
    visit(record.physical, 0, kMaxLives);
    for (auto* count : {&record.coin, &record.rations, &record.pkScore, &record.FeedCount, &record.battleCount}) {
        visit(*count, 0, kMostTotal);
    }
    for (auto* count : {&record.backPropCount, &record.refshPropCount, &record.tipsPropCount}) {
        visit(*count, 0, kMostProps);
    }
    visit(record.combatPower, 0, kMostCombatPower);
    // Visits however many values there are, so a list of the wrong length passes here;
    // `IsWithinBounds` compares the length itself.
    for (auto& value : record.AttributesNums) visit(value, 0, kMostAttribute);
    for (auto* count : {&record.PKCount, &record.PKCountAdsAdd, &record.PKCountBuyAdd, &record.SendScoreCount,
                        &record.limitBackAds, &record.limitRefshAds, &record.limitTipsAds, &record.dailyFreeCoinTimes,
                        &record.dailyFreeRationsTimes, &record.lookAdsToPhysical}) {
        visit(*count, 0, kMostDailyAllowance);
    }
    visit(record.freeTime, 0, kMostUnlimitedLives);
    visit(record.endfreeTime, 0, kLatestUnlimitedLivesEnd);
    visit(record.RemainingTime, 0, kLongestRefill);
    visit(record.endRemainingTime, 0, kLatestRefillEnd);
    visit(record.RemberCurMil, 0, kLatestMoment);
}

/// The same for a `NetWorkPlayData`.
template <class Copy, class Visit>
void ForEachCopyBound(Copy& copy, Visit visit) {
    // A field that `CopyToCloud` carries over needs the same bound here as in `ForEachBound`, or a
    // sound record could be changed on its way up.
    visit(copy.user_icon, 1, kAvatars);
    visit(copy.user_Level, 1, kMostLevel);
    visit(copy.physical, 0, kMaxLives);
    for (auto* count : {&copy.Coin, &copy.rations, &copy.pkScore, &copy.feedCount, &copy.battleCount}) {
        visit(*count, 0, kMostTotal);
    }
    for (auto* count : {&copy.user_backPropCount, &copy.user_refshPropCount, &copy.user_tipsPropCount}) {
        visit(*count, 0, kMostProps);
    }
    visit(copy.combatPower, 0, kMostCombatPower);
    for (auto& value : copy.AttributesNums) visit(value, 0, kMostAttribute);
    for (auto* count :
         {&copy.pkCount, &copy.PKCountAdsAdd, &copy.PKCountBuyAdd, &copy.SendScoreCount, &copy.limitBackAds,
          &copy.limitRefshAds, &copy.limitTipsAds, &copy.dailyFreeCoinTimes, &copy.dailyFreeRationsTimes}) {
        visit(*count, 0, kMostDailyAllowance);
    }
    visit(copy.freeTime, 0, kMostUnlimitedLives);
    visit(copy.endfreeTime, 0, kLatestUnlimitedLivesEnd);
    visit(copy.endRemainingTime, 0, kLatestRefillEnd);
    visit(copy.IsRewardRankPk, 0, kMostRank);
    // No game sets it; it is named as a time.
    visit(copy.pkTimess, 0, kLatestMoment);
}

/// Calls `visit(field, most)` for each week end and day, which lie between 0, none seen, and `most`.
template <class Record, class Visit>
void ForEachPeriod(Record& record, Visit visit) {
    visit(record.RemberCurDay, kLatestDay);
    visit(record.remberWeek, kLatestMoment);
    visit(record.rankRewardPaidWeek, kLatestMoment);
    visit(record.PKAdsCurrDays, kLatestMoment);
}

template <class Copy, class Visit>
void ForEachCopyPeriod(Copy& copy, Visit visit) {
    visit(copy.RemberCurDay, kLatestDay);
    visit(copy.user_WeekEndTime, kLatestMoment);
}

// Zero, unlike the nearest bound, reads as none seen: with `RemberCurDay` at 0, `IsNewDay` is true
// for any server day from 1 on.
void ForgetImpossible(int64_t& period, int64_t most) {
    if (!Within(period, 0, most)) period = 0;
}

/// Cuts a name to its bound, between two clusters, as the name field would have.
void HoldName(std::string& name) {
    // Only the byte limit cuts here. If the last cluster of a 130-byte name fills bytes 125 to
    // 130, 124 bytes are left.
    if (name.size() > kMostNameBytes) name = FirstClusters(name, std::string::npos, kMostNameBytes);
}

/// Keeps the newest of the ids.
void HoldIds(std::vector<std::string>& ids) {
    // Ids are appended at the back, so the oldest go from the front. Without the size test, a
    // shorter list would put the end iterator before its beginning.
    if (ids.size() > kHeldGrantIds) ids.erase(ids.begin(), ids.end() - kHeldGrantIds);
}

}  // namespace

bool IsWithinBounds(const PlayerData& record) {
    bool within = record.AttributesNums.size() == kAttributeCount && record.name.size() <= kMostNameBytes &&
                  record.heldGrantIds.size() <= kHeldGrantIds;
    // The visitor takes fields by value, as the record is const, and `&=` lets one failure stand
    // through all later visits.
    ForEachBound(record, [&](auto field, auto least, auto most) { within &= Within(field, least, most); });
    ForEachPeriod(record, [&](int64_t period, int64_t most) { within &= Within(period, 0, most); });
    return within;
}

bool IsWithinBounds(const NetWorkPlayData& copy) {
    bool within = copy.AttributesNums.size() == kAttributeCount && copy.user_name.size() <= kMostNameBytes &&
                  copy.heldGrantIds.size() <= kHeldGrantIds;
    ForEachCopyBound(copy, [&](auto field, auto least, auto most) { within &= Within(field, least, most); });
    ForEachCopyPeriod(copy, [&](int64_t period, int64_t most) { within &= Within(period, 0, most); });
    return within;
}

// Called before `IsWithinBounds`, this saves a copy whose only fault is a period: a
// `user_WeekEndTime` of -1 fails the check, while the 0 put in its place passes.
void ForgetImpossiblePeriods(NetWorkPlayData& copy) {
    ForEachCopyPeriod(copy, ForgetImpossible);
}

// The number of attributes is left as it is, so `DecodeSave` turns away a wrong count before it
// calls this.
void HoldWithinBounds(PlayerData& record) {
    ForEachBound(record, [](auto& field, auto least, auto most) { Hold(field, least, most); });
    ForEachPeriod(record, ForgetImpossible);
    HoldName(record.name);
    HoldIds(record.heldGrantIds);
}

void HoldWithinBounds(NetWorkPlayData& copy) {
    ForEachCopyBound(copy, [](auto& field, auto least, auto most) { Hold(field, least, most); });
    ForgetImpossiblePeriods(copy);
    HoldName(copy.user_name);
    HoldIds(copy.heldGrantIds);
}

}  // namespace tilewyrm
