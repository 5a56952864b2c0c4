/*
 * Answers requests for published content, which the pages read from `visit.content` and wrap in a
 * reply. Events, notices and mail share `NewEntries`, which sends just what is later than the
 * client's mark. Gifts alone touch the store, where a row for each code and player records the
 * redemption.
 */
#include <functional>

#include "standin/backend/pages/Pages.h"

namespace tilewyrm::backend {
namespace {

constexpr int kUnchanged = 0;
constexpr int kNothing = kNothingPublished;
// Covers a player that the account does not own as well as a code already redeemed under another
// "cid".
constexpr int kGiftBarred = -2;
constexpr int kGiftUnknown = -4;

using Filter = std::function<bool(const Json&)>;

/// The entries of a published list whose "time" is after the client's mark.
Json NewEntries(const Json& published, int64_t mark, const Filter& wanted = {}) {
    Json list = Json::array();
    for (const Json& entry : published) {
        // The mark itself is excluded: with a mark of 100, entries timed 90 and 100 stay out and
        // 101 goes in. An empty filter must not be called, hence the test before it.
        if (entry.at("time").get<int64_t>() > mark && (!wanted || wanted(entry))) list.push_back(entry);
    }
    return {{"code", list.empty() ? kNothing : kOk}, {"list", list}};
}

}  // namespace

Json Configuration(Visit& visit) {
    const int64_t cachedTime = visit.parameters.Integer("updtime");
    Json configuration = visit.content.Configuration(visit.parameters.Text("code"));
    if (configuration.is_null()) return Code(kNothing);
    // Compared for equality, not order, so a configuration put back to an earlier "updtime" still
    // reaches a client that holds a later one.
    if (configuration.at("updtime") == cachedTime) return Code(kUnchanged);
    configuration["code"] = kOk;
    return configuration;
}

Json LevelConfiguration(Visit& visit) {
    return {{"code", kOk}, {"data", visit.content.Document("levelconfig")}};
}

Json Versions(Visit& visit) {
    const Json versions = visit.content.Document("versions");
    // The reply is a bare array without a "code", so having nothing published is shown by an empty
    // one.
    return versions.is_null() ? Json::array() : versions;
}

Json Events(Visit& visit) {
    return NewEntries(visit.content.Document("events"), visit.parameters.Integer("last"));
}

Json Notices(Visit& visit) {
    return NewEntries(visit.content.Document("notices"), visit.parameters.Integer("lasttime"));
}

Json Mail(Visit& visit) {
    const std::string& uid = visit.parameters.Text("userid");
    return NewEntries(visit.content.Document("mail"), visit.parameters.Integer("lasttime"),
                      [&](const Json& letter) { return letter.at("to") == "all" || letter.at("to") == uid; });
}

Json RedeemGift(Visit& visit) {
    const std::string& code = visit.parameters.Text("code");
    const std::string& attempt = visit.parameters.Text("cid");
    const auto account = FindAccount(visit, visit.parameters.Text("mac"));
    const auto player = FindPlayerByUid(visit, visit.parameters.Text("userid"));
    // The uid alone would name any player, so the account in "mac" must also own it.
    if (!account || !player ||
        !visit.store.Exists("SELECT 1 FROM players WHERE id = ? AND account = ?", *player, *account)) {
        return Code(kGiftBarred);
    }
    const Json gifts = visit.content.Document("gifts");
    // Checked before the insert, so that made-up codes leave no rows behind.
    if (!gifts.contains(code)) return Code(kGiftUnknown);

    // Once per player. A re-send bears the same "cid" and gets the answer that was lost.
    visit.store.Run("INSERT OR IGNORE INTO redemptions VALUES (?, ?, ?)", code, *player, attempt);
    // The row keeps the "cid" that came first. After "a" is stored, "a" again matches and gets the
    // gift, while "b" finds no row and is barred.
    if (!visit.store.Exists("SELECT 1 FROM redemptions WHERE code = ? AND player = ? AND attempt = ?", code, *player,
                            attempt)) {
        return Code(kGiftBarred);
    }
    return {{"code", kOk}, {"cid", attempt}, {"data", gifts.at(code)}};
}

}  // namespace tilewyrm::backend
