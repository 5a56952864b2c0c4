#include <algorithm>

#include "server/protocol/Calendar.h"
#include "standin/backend/pages/Pages.h"

namespace tilewyrm::backend {
namespace {

constexpr int kUnknownPlayer = -1;
constexpr int64_t kMaxRows = 1000;

/// Columns bear the names of a reply's members. ?1 is the board kind, ?2 and ?3 the region ('' for any).
const std::string kEntries = R"sql(
    SELECT scores.id AS pm_id, uid AS pm_sid, nickname AS pm_nickname, server AS pm_scode, kind AS pm_type,
           period_end AS pm_end, score AS pm_ceng, time AS pm_time, country AS pm_country,
           continent AS pm_continent, ext1 AS pm_ext1, ext2 AS pm_ext2, icon AS pm_icon, iconk AS pm_iconk
    FROM scores JOIN players ON players.id = player
    WHERE kind = ?1 AND ?2 IN ('', country) AND ?3 IN ('', continent))sql";

/// The entries of the period ?4 with their ranks. Of equal scores, the one reached first ranks higher.
const std::string kRanking =
    "(SELECT *, ROW_NUMBER() OVER (ORDER BY pm_ceng DESC, pm_time, pm_id) AS pm_paiming FROM (" + kEntries +
    ") WHERE pm_end = ?4)";

/// Each player's newest entry, so that opponents are found even in the first hours of a week.
const std::string kNewestEntries =
    "(" + kEntries + " AND period_end = (SELECT MAX(period_end) FROM scores WHERE player = players.id AND kind = ?1))";

template <class... Values>
Json Select(Visit& visit, const std::string& sql, const Values&... values) {
    const Parameters& parameters = visit.parameters;
    auto rows = visit.store.Query(sql.c_str(), parameters.Int32("pmtype"), parameters.Text("country"),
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
    const Json placed = Select(visit, "SELECT * FROM " + kRanking + " WHERE pm_sid = ?5", periodEnd, uid);
    const Json unplaced = {{"pm_sid", uid}, {"pm_ceng", 0}, {"pm_paiming", 0}};
    return {{"code", kOk}, {"list", std::move(list)}, {"data", placed.empty() ? unplaced : placed.front()}};
}

Json BoardPage(Visit& visit, int64_t periodEnd) {
    const int64_t count = std::min(visit.parameters.Integer("count", 0), kMaxRows);
    const std::string sql = "SELECT * FROM " + kRanking + " ORDER BY pm_paiming LIMIT ?5 OFFSET ?6";
    return BoardReply(visit, periodEnd, Select(visit, sql, periodEnd, count, visit.parameters.Integer("start", 0)));
}

}  // namespace

Json UploadScore(Visit& visit) {
    const Parameters& parameters = visit.parameters;
    const auto player = FindPlayerByUid(visit, parameters.Text("sid"));
    if (!player) return Code(kUnknownPlayer);

    // The best score stays, while the name, avatar and dragon shown with it follow the latest upload.
    constexpr char kKeepBest[] = R"sql(
        INSERT INTO scores (player, kind, period_end, score, time, country, continent, ext1, ext2, icon, iconk)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)
        ON CONFLICT (kind, period_end, player) DO UPDATE SET
            score = MAX(score, excluded.score), time = IIF(excluded.score > score, excluded.time, time),
            country = excluded.country, continent = excluded.continent, ext1 = excluded.ext1, ext2 = excluded.ext2,
            icon = excluded.icon, iconk = excluded.iconk)sql";
    visit.store.Run(kKeepBest, *player, parameters.Int32("pmtype"), parameters.Integer("end", 0),
                    parameters.Integer("ceng"), visit.now, parameters.Text("country"), parameters.Text("continent"),
                    parameters.Text("ext1"), parameters.Text("ext2"), parameters.Int32("icon"),
                    parameters.Int32("iconk"));
    return Code(kOk);
}

Json CurrentBoard(Visit& visit) {
    const int64_t periodEnd = OrbenoFW::Calendar::WeekEnd(visit.now);
    Json reply = BoardPage(visit, periodEnd);
    if (visit.parameters.Integer("needsum", 0, 1) == 1) {
        reply["sum"] = Select(visit, "SELECT COUNT(*) AS sum FROM " + kRanking, periodEnd).at(0).at("sum");
    }
    return reply;
}

Json PastBoard(Visit& visit) {
    return BoardPage(visit, visit.parameters.Integer("end", 0));
}

Json Match(Visit& visit) {
    const Parameters& parameters = visit.parameters;
    const std::string sql =
        "SELECT * FROM " + kNewestEntries + " WHERE pm_sid <> ?4 ORDER BY ABS(1.0 * pm_ceng - ?5), pm_id LIMIT ?6";
    Json rivals = Select(visit, sql, parameters.Text("sid"), parameters.Int32("ceng"),
                         std::min(parameters.Integer("count", 0), kMaxRows));
    std::reverse(rivals.begin(), rivals.end());  // The game fights the last usable entry.
    return BoardReply(visit, OrbenoFW::Calendar::WeekEnd(visit.now), std::move(rivals));
}

}  // namespace tilewyrm::backend
