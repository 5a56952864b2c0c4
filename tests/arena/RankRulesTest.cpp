/*
 * Checks the rules of the rankings without any screen: which award row a rank falls into, how a
 * server's reply becomes standings, and how a single entry is read. Replies with wrong types,
 * missing parts or too many entries are the main subject.
 */
#include <gtest/gtest.h>

#include "arena/extras/ItemRankData.h"
#include "arena/rank/BoardEntry.h"
#include "arena/rank/Standings.h"
#include "arena/rank/rankingawards.h"
#include "engine/core/Json.h"

namespace tilewyrm {
namespace {

TEST(RankBrackets, EachRankFindsItsRow) {
    // The pairs sit on both ends of each bracket: 4 to 10, 11 to 30, 31 to 100, and everything
    // from 101 on. The first three ranks have a row each.
    const std::pair<int, double> cases[] = {{1, 1},  {2, 2},  {3, 3},   {4, 4},   {10, 4},       {11, 5},
                                            {30, 5}, {31, 6}, {100, 6}, {101, 7}, {INT32_MAX, 7}};
    for (const auto& [rank, row] : cases) EXPECT_EQ(AwardForRank(rank).id, row) << rank;
}

TEST(Standings, BrokenEntriesKeepTheirPlaces) {
    const auto standings = ReadStandings(Json::parse(R"({"data": {"pm_sid": "s62", "pm_paiming": "3"}, "list": [
        {"pm_sid": "s61", "pm_icon": "4", "pm_ext1": "two\nlines", "pm_ceng": 5000000000},
        {"pm_icon": 1e30, "pm_ext1": {}, "pm_ceng": "many"},
        {"pm_sid": "s62", "pm_icon": 5000000000, "pm_ext1": 77, "pm_ceng": "20"}]})"));

    ASSERT_TRUE(standings);
    ASSERT_EQ(standings->lines.size(), 3u);
    EXPECT_EQ(standings->lines[0].data, (RankData{1, 4, "two lines", 5000000000}));
    // An unreadable entry becomes a line of defaults instead of being left out, so the entry after
    // it is still third, as the player's own rank says.
    EXPECT_EQ(standings->lines[1].data, (RankData{2, 0, "", 0}));
    // 5000000000 is too large for an icon and becomes 0, though the first line keeps it as a
    // score. Numbers and texts are converted both ways: 77 becomes "77" and "20" becomes 20.
    EXPECT_EQ(standings->lines[2].data, (RankData{3, 0, "77", 20}));
    EXPECT_FALSE(standings->lines[0].isSelf);
    EXPECT_TRUE(standings->lines[2].isSelf);
    EXPECT_EQ(standings->ownRank, 3);
}

TEST(Standings, AnOversizedReplyIsCutAndNobodyIsMistakenForThePlayer) {
    const Json entry = {{"pm_ext1", std::string(5000, 'x')}};
    // In parentheses, Json(250, entry) is an array of 250 copies; braces would make an array of
    // two elements.
    const auto standings = ReadStandings({{"list", Json(250, entry)}, {"data", Json::object()}});

    ASSERT_TRUE(standings);
    EXPECT_EQ(standings->lines.size(), 100u);
    EXPECT_EQ(standings->lines[0].data.name.size(), BoardEntry::kLongestName);
    // Neither the entry nor the player's part has an id, and two missing ids must not count as
    // equal.
    EXPECT_FALSE(standings->lines[0].isSelf);
}

TEST(Standings, NeedTheListAndTheOwnEntry) {
    for (const char* reply : {R"({"list": []})", R"({"data": {}})", R"({"list": 3, "data": {}})"}) {
        EXPECT_FALSE(ReadStandings(Json::parse(reply))) << reply;
    }
}

TEST(ItemRankData, ReadsWhatAnEntryHas) {
    // Numbers may come as text, as the type does here; fields the entry lacks stay 0 or empty.
    const ItemRankData data(Json{{"pm_id", 7}, {"pm_type", "18999"}, {"pm_end", 1799625600}, {"pm_ext2", "[1]"}});
    EXPECT_EQ(std::tie(data.id, data.type, data.end, data.ext2), std::tuple(7, 18999, 1799625600, "[1]"));
    EXPECT_EQ(std::tie(data.paiming, data.nickname), std::tuple(0, ""));
}

}  // namespace
}  // namespace tilewyrm
