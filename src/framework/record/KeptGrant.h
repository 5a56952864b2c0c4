#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "framework/rules/Reward.h"

namespace tilewyrm {

/// Goods that this device gave for a payment or a weekly prize, kept until the server has stored a cloud copy that
/// holds them, so that an older copy that wins a merge can be given them once more.
struct KeptGrant {
    /// The pay order's number or the prize's week, as `PaymentGrantId` and `PrizeGrantId` write them.
    std::string id;
    Reward reward;
    /// The server time (Unix seconds) at which the unlimited lives that the player had from this grant on end; 0 for a
    /// grant without them. Given again, they run only to this end.
    double unlimitedEnd = 0;
    /// Whether that end was timed by the device clock, as a grant won before a run has heard the server's time is, and
    /// not yet moved onto the server's clock by a first reply. A field added later; without it the end is the server's.
    bool unlimitedEndByDevice = false;
    /// The seconds of unlimited lives that the player had left right after the grant; 0 when not known. A field added
    /// later. Given again, they never run longer than this from then on: a device clock set back while the game was
    /// closed would otherwise lengthen an end that it timed.
    double unlimitedLeft = 0;

    bool operator==(const KeptGrant&) const = default;
};

BOOST_DESCRIBE_STRUCT(KeptGrant, (), (id, reward, unlimitedEnd, unlimitedEndByDevice, unlimitedLeft))

}  // namespace tilewyrm
