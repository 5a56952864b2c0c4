#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <string>

namespace tilewyrm {

/// Something that a real SDK would show over the game, and that the player ends with yes or no.
struct SdkPrompt {
    enum class Kind { RewardedAd, Interstitial, Payment, Review };
    BOOST_DESCRIBE_NESTED_ENUM(Kind, RewardedAd, Interstitial, Payment, Review)

    Kind kind = Kind::Interstitial;
    /// Call it once, on the main thread.
    std::function<void(bool accepted)> answer = [](bool) {};
    /// The store id of what a payment is for.
    std::string productId;
};

}  // namespace tilewyrm
