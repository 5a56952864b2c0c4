/*
 * Turns reward table rows and code-amount pairs into one `Reward` shape, then adds such a reward
 * to the player's record. Every row overload ends in the code-based `RewardOf` or in
 * `RewardInColumns`, so granting needs no knowledge of tables. Unlimited lives are stored twice,
 * as a countdown and as an end time, and a grant rewrites both together.
 */
#include "framework/rules/Reward.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "framework/record/PlayerData.h"
#include "framework/record/RecordBounds.h"
#include "framework/util/Durations.h"

namespace tilewyrm {
namespace {

/// Reads the reward columns that a table has.
template <class Row>
Reward RewardInColumns(const Row& row) {
    Reward reward{.unlimitedHours = row.D1,
                  .undoProps = static_cast<int>(row.D2),
                  .hintProps = static_cast<int>(row.D3),
                  .shuffleProps = static_cast<int>(row.D4)};
    // `Class_rankingawards` has no C2 and `Class_vsawards` no C1; a missing column leaves its
    // amount at 0.
    if constexpr (requires { row.C1; }) reward.coins = static_cast<int64_t>(row.C1);
    if constexpr (requires { row.C2; }) reward.rations = static_cast<int64_t>(row.C2);
    return reward;
}

}  // namespace

Reward RewardOf(std::string_view code, double amount) {
    if (code == RewardCode::kCoins) return {.coins = static_cast<int64_t>(amount)};
    if (code == RewardCode::kRations) return {.rations = static_cast<int64_t>(amount)};
    if (code == RewardCode::kUnlimitedHours) return {.unlimitedHours = amount};
    if (code == RewardCode::kUndo) return {.undoProps = static_cast<int>(amount)};
    if (code == RewardCode::kHint) return {.hintProps = static_cast<int>(amount)};
    if (code == RewardCode::kShuffle) return {.shuffleProps = static_cast<int>(amount)};
    // Ads go only for an amount of exactly 1; an unknown code falls through to here and yields an
    // empty reward.
    return {.removesAds = code == RewardCode::kRemoveAds && amount == 1};
}

Reward RewardOf(const Class_levelawards& row) {
    return RewardOf(row.resourceid, row.Num);
}

Reward RewardOf(const Class_rankingawards& row) {
    return RewardInColumns(row);
}

Reward RewardOf(const Class_vsawards& row) {
    return RewardInColumns(row);
}

Reward RewardOf(const Class_collectionawards& row) {
    return RewardInColumns(row);
}

Reward RewardOf(const Class_pricetable& row) {
    Reward reward = RewardInColumns(row);
    // Part hours are dropped: 1.5 becomes 1, and 0.5 grants none.
    reward.unlimitedHours = std::trunc(row.D1);
    reward.removesAds = row.removeads == 1;
    return reward;
}

void GrantReward(PlayerData& record, const Reward& reward) {
    // Thrown before anything is added, so the record stays unchanged, and the 0 passed below as
    // the time is never used.
    if (reward.unlimitedHours > 0) throw Error("unlimited lives are timed by the caller's clock");
    GrantReward(record, reward, 0);
}

void GrantReward(PlayerData& record, const Reward& reward, int64_t now) {
    AddUpTo(record.coin, reward.coins, kMostTotal);
    AddUpTo(record.rations, reward.rations, kMostTotal);
    AddUpTo(record.backPropCount, reward.undoProps, kMostProps);
    AddUpTo(record.tipsPropCount, reward.hintProps, kMostProps);
    AddUpTo(record.refshPropCount, reward.shuffleProps, kMostProps);
    record.isVip |= reward.removesAds;
    if (reward.unlimitedHours > 0) {
        // Only what is left of the last grant adds to this one.
        record.freeTime = UnlimitedLivesLeft(record, now);
        record.freeTime =
            static_cast<float>(std::min<double>(record.freeTime + reward.unlimitedHours * kHour, kMostUnlimitedLives));
        // Taken from the capped countdown, so that both agree. With 7200 s counted down but an end
        // 1800 s away, one more hour gives 5400 s and an end at `now` + 5400.
        record.endfreeTime = static_cast<double>(now) + record.freeTime;
    }
}

float UnlimitedLivesLeft(const PlayerData& record, int64_t now) {
    if (record.endfreeTime <= 0) return record.freeTime;
    // Subtracted as doubles, since a float near today's Unix seconds is only exact to about two
    // minutes.
    const auto byEnd = static_cast<float>(std::max(0.0, record.endfreeTime - static_cast<double>(now)));
    return std::max(0.f, std::min(record.freeTime, byEnd));
}

}  // namespace tilewyrm
