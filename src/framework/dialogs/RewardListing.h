#pragma once

#include <string>
#include <vector>

#include "framework/rules/RewardRows.h"

namespace tilewyrm {

/// One thing that the reward popup shows: the name of its icon, and its amount in words.
struct RewardEntry {
    std::string key;
    std::string amount;

    bool operator==(const RewardEntry&) const = default;
};

using RewardListing = std::vector<RewardEntry>;

inline constexpr char kNoAdsRewardKey[] = "noAds";

/// What a table row pays, in the order it is shown and without what it pays none of.
RewardListing ListingOf(const Class_rankingawards& row);
RewardListing ListingOf(const Class_pricetable& row);
RewardListing ListingOf(const Class_collectionawards& row);
RewardListing ListingOf(const Class_vsawards& row);

}  // namespace tilewyrm
