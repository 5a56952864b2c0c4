#pragma once

#include "framework/rules/RewardRows.h"

// What a paid product does to the game. None of it needs the screen that sold the product, which may be gone by then.

namespace tilewyrm {

/// Pays the product into the record, saves, reports the sale, and shows the reward popup.
void GrantCoinPack(const Class_pricetable& product);

/// The same for ad removal and the starter bundle, which show no popup.
void GrantOffer(const Class_pricetable& product);

/// Ends a purchase that was paid with coins or an ad: tells the player, refreshes the panels and saves.
void CompletePurchase();

/// Marks the cloud copy, if there is one yet, as free of ads. No other road takes the flag up to the server.
void RemoveAdsInCloudCopy();

/// Takes ad removal over from the cloud copy, and tells the player whether it was there.
void RestoreAdRemoval();

}  // namespace tilewyrm
