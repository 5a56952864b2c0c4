#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

namespace tilewyrm {

/// Goods that this device gave for a payment or a weekly prize, kept until the server has stored a cloud copy that
/// holds them, so that an older copy that wins a merge can be given them once more.
struct KeptGrant {
    /// The pay order's number or the prize's week, as `PaymentGrantId` and `PrizeGrantId` write them.
    std::string id;
    int64_t coins = 0;
    int64_t rations = 0;
    double unlimitedHours = 0;
    int undoProps = 0;
    int hintProps = 0;
    int shuffleProps = 0;
    bool removesAds = false;

    bool operator==(const KeptGrant&) const = default;
};

BOOST_DESCRIBE_STRUCT(KeptGrant, (),
                      (id, coins, rations, unlimitedHours, undoProps, hintProps, shuffleProps, removesAds))

}  // namespace tilewyrm
