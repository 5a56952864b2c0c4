/*
 * Converts a board reply into at most kMostLines lines plus the player's own rank, reading every
 * field through BoardEntry so that a bad one falls back to a default.
 */
#include "arena/rank/Standings.h"

#include "arena/rank/BoardEntry.h"
#include "engine/core/Json.h"

namespace tilewyrm {

std::optional<Standings> ReadStandings(const Json& reply) {
    const auto list = reply.find("list");
    const auto own = reply.find("data");
    if (list == reply.end() || !list->is_array() || own == reply.end()) return std::nullopt;

    Standings standings;
    standings.ownRank = BoardEntry::SmallNumber(*own, "pm_paiming");
    const auto ownId = BoardEntry::Text(*own, "pm_sid");
    for (const Json& entry : *list) {
        // The place comes from the position in the list, not from the entry: the first gets 1, and
        // 101 ends the loop.
        const int rank = static_cast<int>(standings.lines.size()) + 1;
        if (rank > Standings::kMostLines) break;
        const RankData data{rank, BoardEntry::SmallNumber(entry, "pm_icon"), BoardEntry::Name(entry).value_or(""),
                            BoardEntry::Number(entry, "pm_ceng")};
        // Without the check on ownId, two missing ids would compare equal and mark a stranger's
        // line as the player's.
        standings.lines.push_back({data, ownId && BoardEntry::Text(entry, "pm_sid") == ownId});
    }
    return standings;
}

}  // namespace tilewyrm
