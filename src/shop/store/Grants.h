#pragma once

#include "framework/rules/RewardRows.h"

// What a paid product does to the game. None of it needs the screen that sold the product, which may be gone by then.

namespace tilewyrm {

/// Pays the product into the record, kept under the order's number until the server has it, saves, reports the sale,
/// and shows the reward popup. An order that has been paid into the progress already pays nothing more.
void GrantCoinPack(const Class_pricetable& product, const std::string& orderNumber);

/// The same for ad removal and the starter bundle, which show no popup.
void GrantOffer(const Class_pricetable& product, const std::string& orderNumber);

/// Ends a purchase that was paid with coins or an ad: tells the player, refreshes the panels and saves.
void CompletePurchase();

/// Marks the cloud copy, if there is one yet, as free of ads. No other road takes the flag up to the server.
void RemoveAdsInCloudCopy();

/// Takes ad removal over from the cloud copy, and tells the player whether it was there.
void RestoreAdRemoval();

}  // namespace tilewyrm
