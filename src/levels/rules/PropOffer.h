#pragma once

#include "framework/record/PlayerData.h"

namespace tilewyrm {

/// The terms on which one kind of prop is sold, and where the record counts it.
struct PropOffer {
    /// For undo (0), hint (1) and shuffle (2); null for any other number.
    static const PropOffer* Of(int kind);

    /// False, changing nothing, when coins are short.
    bool Buy(PlayerData& record) const;
    /// Pays for a watched ad.
    void GrantAd(PlayerData& record) const;

    int price;
    int PlayerData::*count;
    int PlayerData::*adsLeft;
};

}  // namespace tilewyrm
