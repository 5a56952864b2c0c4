#pragma once

#include <cstdint>
#include <string>

#include "engine/core/JsonFwd.h"

namespace tilewyrm {

/// All that the server sends about one board entry. The leaderboard shows less, and reads it as `Standings`.
struct ItemRankData {
    explicit ItemRankData(const Json& entry);

    int id;
    int rank = 0;
    std::string nickname;
    int64_t ceng;  ///< The score.
    int64_t time;
    std::string scode;
    int type;         ///< The kind of board.
    int64_t end;      ///< When the board's period ends.
    int64_t paiming;  ///< The rank that the server gives; 0 for none.
    std::string ext1;
    std::string ext2;
};

}  // namespace tilewyrm
