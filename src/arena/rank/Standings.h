#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonFwd.h"

namespace tilewyrm {

/// One line of a leaderboard.
struct RankData {
    int rank = 0;  ///< From 1.
    int Avatar = 0;
    std::string name;
    int64_t integral = 0;  ///< The score.

    bool operator==(const RankData&) const = default;
};

/// The top of a leaderboard, in the server's order.
struct Standings {
    static constexpr int kMostLines = 100;

    struct Line {
        RankData data;
        bool isSelf = false;
    };

    std::vector<Line> lines;
    /// Below 1 while the player is not placed.
    int ownRank = 0;
};

/// Nothing when the reply lacks the list or the player's own entry. What an entry lacks reads as 0 or as no name, so
/// that those below it keep their places.
std::optional<Standings> ReadStandings(const Json& reply);

}  // namespace tilewyrm
