/*
 * Answers three unrelated requests: the current time with the ends of its day and week, a text for
 * the log table, and the registration of an order. The pages share nothing but the kind of visit
 * they are given.
 */
#include <boost/algorithm/string/finder.hpp>
#include <boost/algorithm/string/iter_find.hpp>
#include <vector>

#include "server/protocol/Calendar.h"
#include "standin/backend/pages/Pages.h"

namespace tilewyrm::backend {
namespace {

constexpr size_t kMaxLogSize = 8192;
constexpr int kLogsKept = 1000;

constexpr size_t kMaxOrderSize = 2048;
constexpr size_t kOrderFieldCount = 9;
constexpr size_t kOrderNumberField = 6;
constexpr int kOrderNumberUsed = -1;

}  // namespace

Json Date(Visit& visit) {
    return {{"code", kOk},
            {"systime", visit.now},
            {"dend", OrbenoFW::Calendar::DayEnd(visit.now)},
            {"wend", OrbenoFW::Calendar::WeekEnd(visit.now)}};
}

Json RecordLog(Visit& visit) {
    visit.store.Run("INSERT INTO logs (time, version, text) VALUES (?, ?, ?)", visit.now, visit.parameters.Text("ver"),
                    visit.parameters.Text("log", kMaxLogSize));
    // Where ids follow the row ids, inserting row 1500 deletes 500 and everything below, so at
    // most 1000 rows stay.
    visit.store.Run("DELETE FROM logs WHERE id <= last_insert_rowid() - ?", kLogsKept);
    return Code(kOk);
}

Json AddOrder(Visit& visit) {
    const std::string& order = visit.parameters.Text("ext", kMaxOrderSize);
    std::vector<std::string> fields;
    boost::iter_split(fields, order, boost::first_finder("||"));
    // Empty fields count too, so an order needs exactly eight separators; index 6 is its seventh
    // field.
    if (fields.size() != kOrderFieldCount || fields[kOrderNumberField].empty()) {
        throw Refusal(Refusal::kBadRequest, "ext is not an order");
    }
    // A re-sent order is accepted again; another order under the same number is not.
    const std::string& number = fields[kOrderNumberField];
    const std::string digest = visit.store.Conceal("order:" + order);
    // Relies on the table refusing a second row with the same number: the first digest then stays,
    // and the lookup below finds a match only when the order text is the same.
    visit.store.Run("INSERT OR IGNORE INTO orders VALUES (?, ?, ?)", number, digest, visit.now);
    const bool same = visit.store.Exists("SELECT 1 FROM orders WHERE number = ? AND digest = ?", number, digest);
    return Code(same ? kOk : kOrderNumberUsed);
}

}  // namespace tilewyrm::backend
