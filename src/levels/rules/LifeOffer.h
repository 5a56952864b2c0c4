#pragma once

#include <cstdint>
#include <string>

namespace tilewyrm {

struct PlayerData;

inline constexpr int64_t kLifePrice = 100;

/// How a wish for one more life ends. Only `Granted` changes the record.
enum class LifeOffer { Granted, LivesFull, TooFewCoins, NoAdsLeft };

LifeOffer BuyLife(PlayerData& record, int64_t price);

/// What watching an ad would come to now.
LifeOffer CheckLifeAd(const PlayerData& record);

/// Pays for a watched ad. Lives may have filled up while it ran; then it does not count as one of the day's ads.
LifeOffer GrantLifeAd(PlayerData& record);

/// From the seconds until all lives are back, as "01:40" and "16:40".
std::string NextLifeText(double refillSeconds);
std::string FullRefillText(double refillSeconds);

}  // namespace tilewyrm
