/*
 * Decides by day numbers when the daily allowances are due, and refills them; the refill stores
 * the day that the next check compares with.
 */
#include "framework/rules/DailyReset.h"

#include "framework/record/PlayerData.h"
#include "framework/util/Durations.h"

namespace tilewyrm {
namespace {

constexpr int kLifeAds = 5;
constexpr int kScoreSends = 3;

}  // namespace

int64_t DayNumber(int64_t unixTime) {
    return unixTime / kDay;
}

bool IsNewDay(const PlayerData& record, int64_t now) {
    const int64_t today = DayNumber(now);
    // With a last reset on day 100, day 101 is new, days 98 to 100 are not, and day 97 is new
    // again.
    return today > record.RemberCurDay || record.RemberCurDay > today + kResetDaysAhead;
}

void ApplyDailyReset(PlayerData& record, int64_t now, int64_t dayEnd) {
    record.limitBackAds = record.limitTipsAds = record.limitRefshAds = kAdsPerProp;
    record.lookAdsToPhysical = kLifeAds;
    record.PKCount = kFreeBattles;
    record.PKCountAdsAdd = kBattlesForAds;
    record.PKCountBuyAdd = kBattlesForCoins;
    record.dailyFreeCoinTimes = record.dailyFreeRationsTimes = kShopGifts;
    record.SendScoreCount = kScoreSends;
    record.RemberCurDay = DayNumber(now);
    record.PKAdsCurrDays = dayEnd;
}

}  // namespace tilewyrm
