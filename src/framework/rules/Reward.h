#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string_view>

#include "framework/rules/RewardRows.h"

namespace tilewyrm {

struct PlayerData;

/// What a row of any reward table pays, in one shape: `GrantReward(record, RewardOf(row))`.
struct Reward {
    int64_t coins = 0;
    int64_t rations = 0;
    double unlimitedHours = 0;
    int undoProps = 0;
    int hintProps = 0;
    int shuffleProps = 0;
    bool removesAds = false;

    bool operator==(const Reward&) const = default;
};

BOOST_DESCRIBE_STRUCT(Reward, (), (coins, rations, unlimitedHours, undoProps, hintProps, shuffleProps, removesAds))

/// `amount` of one `RewardCode`. An unknown code pays nothing.
Reward RewardOf(std::string_view code, double amount);
Reward RewardOf(const Class_levelawards& row);
Reward RewardOf(const Class_rankingawards& row);
Reward RewardOf(const Class_vsawards& row);
Reward RewardOf(const Class_collectionawards& row);
/// The store sells unlimited lives by the whole hour only.
Reward RewardOf(const Class_pricetable& row);

/// Adds the reward to the record, timing unlimited lives from `now` (Unix seconds): the clock that lives are spent by,
/// `GameManager::ServerNow`, so that the server's next reply leaves the grant its whole length. Saves nothing.
void GrantReward(PlayerData& record, const Reward& reward, int64_t now);
/// The same for a reward without unlimited lives, which needs no clock; one with them is an Error.
void GrantReward(PlayerData& record, const Reward& reward);

/// The seconds of unlimited lives left at `now`: what their end leaves, and never more than their countdown, which
/// stands still while the game is closed, so that lives that ended meanwhile leave nothing.
float UnlimitedLivesLeft(const PlayerData& record, int64_t now);

}  // namespace tilewyrm
