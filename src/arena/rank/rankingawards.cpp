#include "arena/rank/rankingawards.h"

#include <algorithm>
#include <array>

namespace tilewyrm {
namespace {

/// The lowest place of each bracket. The last row takes everyone below these.
constexpr std::array kBracketEnds{1, 2, 3, 10, 30, 100};

}  // namespace

const GeneratedTable<Class_rankingawards>& rankingawards::list() {
    static const GeneratedTable<Class_rankingawards> table(
        {
            // id, hours of unlimited lives, undo, hint, shuffle, coins
            {1, 6, 12, 12, 12, 1000},
            {2, 4, 10, 10, 10, 800},
            {3, 4, 8, 8, 8, 500},
            {4, 2, 6, 6, 6, 200},
            {5, 1, 4, 4, 4, 100},
            {6, 0.5, 2, 2, 2, 50},
            {7, 0, 1, 1, 1, 15},
        },
        &Class_rankingawards::id);
    return table;
}

const Class_rankingawards& AwardForRank(int rank) {
    const auto bracketsAbove = std::ranges::count_if(kBracketEnds, [rank](int end) { return end < rank; });
    return rankingawards::list()[static_cast<double>(bracketsAbove + 1)];
}

}  // namespace tilewyrm
