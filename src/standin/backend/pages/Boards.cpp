#include <algorithm>
#include <array>

#include "server/protocol/Calendar.h"
#include "server/protocol/PMType.h"
#include "standin/backend/pages/Pages.h"

namespace tilewyrm::backend {
namespace {

using OrbenoFW::PMType;

constexpr int kUnknownPlayer = kBoardRefused;
constexpr int kPeriodNotRunning = kBoardRefused;
/// A page holds at most this many entries, however many are asked for.
constexpr int64_t kMaxRows = 1000;
/// The boards that the game knows. Any other kind would be a board that no one reads, and a way to store without end.
constexpr auto kBoardKinds = std::to_array<PMType>({PMType::Pass, PMType::PowerValue, PMType::Jingji, PMType::Yuanzheng,
                                                    PMType::GroupMatch, PMType::pk, PMType::level, PMType::dress});
/// No server's clock is before 1970, so no board ended before the first week after it.
constexpr int64_t kFirstWeekEnd = OrbenoFW::Calendar::WeekEnd(0);

/// Columns bear the names of a reply's members.
const std::string kColumns = R"sql(
    SELECT scores.id AS pm_id, uid AS pm_sid, nickname AS pm_nickname, server AS pm_scode, kind AS pm_type,
           period_end AS pm_end, score AS pm_ceng, time AS pm_time, country AS pm_country,
           continent AS pm_continent, ext1 AS pm_ext1, ext2 AS pm_ext2, icon AS pm_icon, iconk AS pm_iconk
    FROM scores JOIN players ON players.id = player)sql";

/// ?1 is the board kind, ?2 and ?3 the region ('' for any).
const std::string kInRegion = "?2 IN ('', country) AND ?3 IN ('', continent)";
const std::string kEntries = kColumns + " WHERE kind = ?1 AND " + kInRegion;

// The queries below walk the indexes of the store, so that no page costs more than a pass over one board. A board
// of period ?4 ranks by score, and of equal scores the one reached first ranks higher: the order of the index
// scores_by_rank, whose hidden last column, the entry's id, breaks the last ties.

/// A page of the ranking: ?5 entries from the ?6th on.
const std::string kRankingPage =
    "SELECT *, ?6 + ROW_NUMBER() OVER (ORDER BY pm_ceng DESC, pm_time, pm_id) AS pm_paiming FROM (" + kEntries +
    " AND period_end = ?4 ORDER BY score DESC, time, scores.id LIMIT ?5 OFFSET ?6) ORDER BY pm_paiming";

/// The number of entries that rank above the entry `pm_*`, counted in three ranges of that index.
const std::string kRanksAbove = [] {
    const std::string above =
        "(SELECT COUNT(*) FROM scores AS above WHERE kind = ?1 AND period_end = ?4 AND " + kInRegion + " AND ";
    return above + "score > pm_ceng) + " + above + "score = pm_ceng AND time < pm_time) + " + above +
           "score = pm_ceng AND time = pm_time AND above.id < pm_id)";
}();

/// The entry of the player ?5, with its rank.
const std::string kOwnEntry =
    "SELECT *, 1 + " + kRanksAbove + " AS pm_paiming FROM (" + kEntries + " AND period_end = ?4 AND uid = ?5)";

/// Only each player's newest entry counts, so that opponents are found even in the first hours of a week.
const std::string kIsNewest =
    " AND period_end = (SELECT MAX(period_end) FROM scores AS later WHERE later.player = scores.player AND "
    "later.kind = ?1)";

/// The ?6 entries nearest to the score ?5, but those of the player ?4, nearest first. The distance is measured in
/// floating point, as it always was, and that cannot tell apart scores of 2^52 and more; so the candidates are the
/// nearest ?6 on either side in the index scores_by_score, and every such huge score, which only a forged upload makes.
const std::string kNearest = [] {
    const std::string side =
        "SELECT id FROM (SELECT scores.id FROM scores JOIN players ON players.id = player WHERE kind = ?1 AND " +
        kInRegion + kIsNewest + " AND uid <> ?4 AND ";
    const std::string huge = std::to_string(int64_t{1} << 52);
    const std::string candidates = side + "score >= ?5 ORDER BY score, scores.id LIMIT ?6) UNION ALL " + side +
                                   "score < ?5 ORDER BY score DESC, scores.id LIMIT ?6) UNION ALL " + side +
                                   "score >= " + huge + ") UNION ALL " + side + "score <= -" + huge + ")";
    return "SELECT * FROM (" + kColumns + " WHERE scores.id IN (" + candidates +
           ")) ORDER BY ABS(1.0 * pm_ceng - ?5), pm_id LIMIT ?6";
}();

int BoardKind(const Parameters& parameters) {
    const int kind = parameters.Int32("pmtype");
    if (std::ranges::find(kBoardKinds, static_cast<PMType>(kind)) == kBoardKinds.end()) throw OutOfBounds("pmtype");
    return kind;
}

/// How many entries a page asks for, as many as there are up to its size.
int64_t RowCount(const Parameters& parameters) {
    return std::min(parameters.Integer("count", 0), kMaxRows);
}

/// The end of a week that has ended or is running by this server's clock: later ones, and moments that end no week,
/// have no board.
int64_t PastWeekEnd(const Visit& visit) {
    const int64_t end = visit.parameters.Integer("end", kFirstWeekEnd, OrbenoFW::Calendar::WeekEnd(visit.now));
    if (OrbenoFW::Calendar::WeekEnd(end - 1) != end) throw OutOfBounds("end");
    return end;
}

template <class... Values>
Json Select(Visit& visit, const std::string& sql, const Values&... values) {
    const Parameters& parameters = visit.parameters;
    auto rows = visit.store.Query(sql.c_str(), BoardKind(parameters), parameters.Text("country"),
                                  parameters.Text("continent"), values...);
    Json entries = Json::array();
    while (rows.executeStep()) {
        Json& entry = entries.emplace_back();
        for (int index = 0; index < rows.getColumnCount(); ++index) {
            const SQLite::Column column = rows.getColumn(index);
            entry[column.getName()] = column.isInteger() ? Json(column.getInt64()) : Json(column.getString());
        }
    }
    return entries;
}

Json BoardReply(Visit& visit, int64_t periodEnd, Json list) {
    const std::string& uid = visit.parameters.Text("sid");
    const Json placed = Select(visit, kOwnEntry, periodEnd, uid);
    const Json unplaced = {{"pm_sid", uid}, {"pm_ceng", 0}, {"pm_paiming", 0}};
    return {{"code", kOk}, {"list", std::move(list)}, {"data", placed.empty() ? unplaced : placed.front()}};
}

Json BoardPage(Visit& visit, int64_t periodEnd) {
    const int64_t count = RowCount(visit.parameters);
    const int64_t start = visit.parameters.Integer("start", 0);
    return BoardReply(visit, periodEnd, Select(visit, kRankingPage, periodEnd, count, start));
}

}  // namespace

Json UploadScore(Visit& visit) {
    const Parameters& parameters = visit.parameters;
    const auto player = FindPlayerByUid(visit, parameters.Text("sid"));
    if (!player) return Code(kUnknownPlayer);
    // Only the week that is running by this server's clock takes scores: a week that has ended decides its prize, and
    // the client's own idea of the week end may be stale or forged.
    const int64_t periodEnd = OrbenoFW::Calendar::WeekEnd(visit.now);
    if (parameters.Integer("end") != periodEnd) return Code(kPeriodNotRunning);

    // The best score stays, while the name, avatar and dragon shown with it follow the latest upload.
    constexpr char kKeepBest[] = R"sql(
        INSERT INTO scores (player, kind, period_end, score, time, country, continent, ext1, ext2, icon, iconk)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)
        ON CONFLICT (kind, period_end, player) DO UPDATE SET
            score = MAX(score, excluded.score), time = IIF(excluded.score > score, excluded.time, time),
            country = excluded.country, continent = excluded.continent, ext1 = excluded.ext1, ext2 = excluded.ext2,
            icon = excluded.icon, iconk = excluded.iconk)sql";
    visit.store.Run(kKeepBest, *player, BoardKind(parameters), periodEnd, parameters.Integer("ceng"), visit.now,
                    parameters.Text("country"), parameters.Text("continent"), parameters.Text("ext1"),
                    parameters.Text("ext2"), parameters.Int32("icon"), parameters.Int32("iconk"));
    return Code(kOk);
}

Json CurrentBoard(Visit& visit) {
    const int64_t periodEnd = OrbenoFW::Calendar::WeekEnd(visit.now);
    Json reply = BoardPage(visit, periodEnd);
    if (visit.parameters.Integer("needsum", 0, 1) == 1) {
        const std::string sql =
            "SELECT COUNT(*) AS sum FROM scores WHERE kind = ?1 AND " + kInRegion + " AND period_end = ?4";
        reply["sum"] = Select(visit, sql, periodEnd).at(0).at("sum");
    }
    return reply;
}

Json PastBoard(Visit& visit) {
    return BoardPage(visit, PastWeekEnd(visit));
}

Json Match(Visit& visit) {
    const Parameters& parameters = visit.parameters;
    Json rivals = Select(visit, kNearest, parameters.Text("sid"), parameters.Int32("ceng"), RowCount(parameters));
    std::reverse(rivals.begin(), rivals.end());  // The game fights the last usable entry.
    return BoardReply(visit, OrbenoFW::Calendar::WeekEnd(visit.now), std::move(rivals));
}

}  // namespace tilewyrm::backend
