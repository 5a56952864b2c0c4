/*
 * Decides whether the player may have one more life, for coins or for an ad, and writes the two
 * refill times as text. An ad takes two calls: CheckLifeAd before it starts and GrantLifeAd when
 * it is over.
 */
#include "levels/rules/LifeOffer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "framework/record/PlayerData.h"
#include "framework/rules/Lives.h"
#include "framework/util/Durations.h"

namespace tilewyrm {

LifeOffer BuyLife(PlayerData& record, int64_t price) {
    // Full lives are tested before the price, so a player with full lives keeps the coins and is
    // told the real reason.
    if (HasFullLives(record)) return LifeOffer::LivesFull;
    if (record.coin < price) return LifeOffer::TooFewCoins;
    record.coin -= price;
    AddLife(record);
    return LifeOffer::Granted;
}

LifeOffer CheckLifeAd(const PlayerData& record) {
    if (HasFullLives(record)) return LifeOffer::LivesFull;
    return record.lookAdsToPhysical > 0 ? LifeOffer::Granted : LifeOffer::NoAdsLeft;
}

LifeOffer GrantLifeAd(PlayerData& record) {
    if (!AddLife(record)) return LifeOffer::LivesFull;
    record.lookAdsToPhysical = std::max(0, record.lookAdsToPhysical - 1);
    return LifeOffer::Granted;
}

std::string NextLifeText(double refillSeconds) {
    return FullRefillText(std::fmod(refillSeconds, kLifeRefillSeconds));
}

std::string FullRefillText(double refillSeconds) {
    const auto seconds = static_cast<int64_t>(refillSeconds);
    // Minutes do not roll over into hours: 4000 seconds read 66:40. Fractions of a second are cut
    // off.
    return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
}

}  // namespace tilewyrm
