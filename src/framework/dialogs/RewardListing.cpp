/*
 * Turns a reward table row into icon names and formatted amounts. Each overload picks its row's
 * currency column and key, and the shared template adds the columns D1 to D4.
 */
#include "framework/dialogs/RewardListing.h"

#include <fmt/core.h>

namespace tilewyrm {
namespace {

void AddCount(RewardListing& listing, const char* key, double count) {
    // A count of 2.5 reads "x2.5"; zero adds no entry.
    if (count != 0) listing.push_back({key, fmt::format("x{}", count)});
}

/// Every table pays a currency first, then unlimited lives and the three props.
template <class Row>
RewardListing List(const char* currencyKey, double currency, const Row& row) {
    RewardListing listing;
    AddCount(listing, currencyKey, currency);
    // Lives are given as a time, not a count, hence the "h" instead of AddCount's "x".
    if (row.D1 != 0) listing.push_back({"wqtl", fmt::format("{}h", row.D1)});
    AddCount(listing, "back", row.D2);
    AddCount(listing, "tips", row.D3);
    AddCount(listing, "ref", row.D4);
    return listing;
}

}  // namespace

RewardListing ListingOf(const Class_rankingawards& row) {
    return List("coin", row.C1, row);
}

RewardListing ListingOf(const Class_pricetable& row) {
    RewardListing listing = List("coin", row.C1, row);
    // Added after the shared part, so it is shown last.
    AddCount(listing, kNoAdsRewardKey, row.removeads);
    return listing;
}

RewardListing ListingOf(const Class_collectionawards& row) {
    return List("coin", row.C1, row);
}

RewardListing ListingOf(const Class_vsawards& row) {
    return List("cloth2", row.C2, row);
}

}  // namespace tilewyrm
