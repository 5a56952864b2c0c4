/*
 * Checks the arithmetic of lives against a fixed time, with five lives at most and 900 seconds for
 * each refill. A record keeps the end of its refill as an absolute time: SpendLife and AddLife
 * move it by one refill, and RecomputeLives derives the lives and the time left from it. The later
 * tests deal with ends timed by a device clock that disagrees with the server's, which
 * RecomputeLives cuts back and RetimeUnlimitedLives shifts.
 */
#include "framework/rules/Lives.h"

#include <gtest/gtest.h>

#include "framework/record/PlayerData.h"

namespace tilewyrm {
namespace {

constexpr int64_t kNow = 1'800'000'000;

TEST(Lives, EachLifeSpentLengthensTheRefillUntilNoneIsLeft) {
    PlayerData record;
    for (int spent = 1; spent <= kMaxLives; ++spent) {
        // The calls come a second apart, yet the end grows by whole refills: the second, at kNow +
        // 1, gives kNow + 1800 and not kNow + 1801. RemainingTime grows by 900 as well, without
        // taking off the second that passed.
        ASSERT_TRUE(SpendLife(record, kNow + spent - 1));
        EXPECT_EQ(record.physical, 5 - spent);
        EXPECT_EQ(record.RemainingTime, 900 * spent);
        EXPECT_EQ(record.endRemainingTime, kNow + 900 * spent);
    }
    // A refused spend must leave the whole record as it was, so all of it is compared.
    const PlayerData empty = record;
    EXPECT_FALSE(SpendLife(record, kNow));
    EXPECT_EQ(record, empty);
}

TEST(Lives, ARefillThatHasPassedStartsAfresh) {
    // Adding a refill to the old end would give kNow - 4100, already over. The stale second of
    // RemainingTime is dropped too, so 900 is expected and not 901.
    PlayerData record{.RemainingTime = 1, .endRemainingTime = kNow - 5000};
    SpendLife(record, kNow);
    EXPECT_EQ(record.endRemainingTime, kNow + 900);
    EXPECT_EQ(record.RemainingTime, 900);
}

TEST(Lives, UnlimitedLivesPayForALevelEvenWithNoneLeft) {
    // One second of unlimited time is enough: the level is paid for, and neither lives nor refill
    // change.
    PlayerData record{.physical = 0, .freeTime = 1};
    const PlayerData before = record;
    EXPECT_TRUE(SpendLife(record, kNow));
    EXPECT_EQ(record, before);
}

TEST(Lives, AddedLivesShortenTheRefillAndStopAtFive) {
    // The first life takes 1000 s down to 100. The second would give -800, so RemainingTime stops
    // at 0 while the end does move to kNow - 800. The third is refused at five lives and changes
    // nothing.
    PlayerData record{.physical = 3, .RemainingTime = 1000, .endRemainingTime = kNow + 1000};
    EXPECT_TRUE(AddLife(record));
    EXPECT_EQ(record.RemainingTime, 100);
    EXPECT_TRUE(AddLife(record));
    EXPECT_FALSE(AddLife(record));
    EXPECT_EQ(record, (PlayerData{.physical = 5, .RemainingTime = 0, .endRemainingTime = kNow - 800}));
}

TEST(Lives, FollowFromTheRefillEnd) {
    // The lives missing are the time left divided by 900, rounded up: 900 s means one missing and
    // 901 s two. Anything above five refills is cut to 4500 s. An end in the past is cleared to 0,
    // but one at exactly kNow is kept.
    const struct {
        double end;
        int lives;
        double remaining;
        double endAfter;
    } cases[] = {
        {0, 5, 0, 0},
        {kNow - 1, 5, 0, 0},
        {kNow, 5, 0, kNow},
        {kNow + 900, 4, 900, kNow + 900},
        {kNow + 901, 3, 901, kNow + 901},
        {kNow + 4500, 0, 4500, kNow + 4500},
        {kNow + 5000, 0, 4500, kNow + 4500},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.end - kNow);
        // The record starts with no lives so that the count comes from the end alone; lives
        // already held would not be taken away.
        PlayerData record{.physical = 0, .endRemainingTime = expected.end};
        // An end of 0 means that no refill is running, so nothing is due even though the
        // recomputed count is five.
        EXPECT_EQ(IsLifeDue(record, kNow), expected.end != 0 && expected.lives > 0);
        RecomputeLives(record, kNow);
        EXPECT_EQ(record.physical, expected.lives);
        EXPECT_EQ(record.RemainingTime, expected.remaining);
        EXPECT_EQ(record.endRemainingTime, expected.endAfter);
        EXPECT_FALSE(IsLifeDue(record, kNow));
    }
}

TEST(Lives, AreNeverTakenBackByARefillTimedAheadOfTheServer) {
    // Lives held limit the end to one refill for each missing life. With 4 held, kNow + 3900 is
    // cut to kNow + 900; with 5 held, the limit is kNow itself. An end within the limit stays, as
    // kNow + 4499 does with none held.
    const struct {
        int lives;
        double end;
        double endAfter;
    } cases[] = {
        {4, kNow + 901, kNow + 900},   {4, kNow + 3900, kNow + 900},  {3, kNow + 1801, kNow + 1800},
        {5, kNow + 10, kNow},          {4, kNow + 900, kNow + 900},   {0, kNow + 5000, kNow + 4500},
        {0, kNow + 9000, kNow + 4500}, {1, kNow + 4000, kNow + 3600}, {0, kNow + 4499, kNow + 4499},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.end - kNow);
        PlayerData record{.physical = expected.lives, .endRemainingTime = expected.end};
        RecomputeLives(record, kNow);
        EXPECT_EQ(record.physical, expected.lives);
        EXPECT_EQ(record.endRemainingTime, expected.endAfter);
        EXPECT_EQ(record.RemainingTime, expected.endAfter - kNow);
    }
}

TEST(Lives, UnlimitedTimeFollowsFromItsEnd) {
    // The end is nearer than the 999 s counted, so the end wins.
    PlayerData record{.freeTime = 999, .endfreeTime = kNow + 61};
    RecomputeLives(record, kNow);
    EXPECT_EQ(record.freeTime, 61);

    // Timed by a device clock that ran ahead: it ends when the time left that the game has counted runs out.
    PlayerData ahead{.freeTime = 1000, .endfreeTime = kNow + 1500};
    RecomputeLives(ahead, kNow);
    EXPECT_EQ(ahead.freeTime, 1000);
    EXPECT_EQ(ahead.endfreeTime, kNow + 1000);

    // At the very second of the end the time is over, and the end is cleared with it.
    RecomputeLives(record, kNow + 61);
    EXPECT_EQ(record.freeTime, 0);
    EXPECT_EQ(record.endfreeTime, 0);
}

TEST(Lives, UnlimitedLivesWonByTheDeviceClockAndTheGrantsKeptWithThemMoveOntoTheServersAtItsFirstTime) {
    constexpr double kSixHours = 6 * 3600;
    // The device clock an hour ahead of the server's, or behind it; a grant won by it a minute before the reply.
    for (const double deviceBehind : {-3600.0, 3600.0}) {
        SCOPED_TRACE(deviceBehind);
        // This is the server's kNow - 60 as the device clock shows it. With deviceBehind at -3600
        // the clock runs an hour ahead and shows kNow + 3540; adding deviceBehind to the end
        // brings it back to the server's scale.
        const double wonAt = kNow - deviceBehind - 60;
        const KeptGrant earlier{.id = "pay:1", .reward = {.coins = 1}, .unlimitedEnd = 0};
        // This end is not marked as timed by the device, so it has to stay although the grant gave
        // unlimited hours.
        const KeptGrant older{.id = "pay:2", .reward = {.unlimitedHours = 1}, .unlimitedEnd = kNow - 7200};
        PlayerData record{.freeTime = static_cast<float>(kSixHours - 60),
                          .endfreeTime = wonAt + kSixHours,
                          .keptGrants = {earlier,
                                         older,
                                         {.id = "week:7",
                                          .reward = {.unlimitedHours = 6},
                                          .unlimitedEnd = wonAt + kSixHours,
                                          .unlimitedEndByDevice = true}},
                          .endfreeTimeByDevice = true};
        RetimeUnlimitedLives(record, kNow, deviceBehind);
        EXPECT_EQ(record.endfreeTime, kNow - 60 + kSixHours);
        EXPECT_EQ(record.keptGrants[2].unlimitedEnd, record.endfreeTime) << "given again, it would run past its end";
        EXPECT_FALSE(record.keptGrants[2].unlimitedEndByDevice);
        EXPECT_EQ(record.keptGrants[0], earlier);
        EXPECT_EQ(record.keptGrants[1], older);
        // The mark goes once the end is on the server's clock, since it would otherwise still call
        // the end a device time.
        EXPECT_FALSE(record.endfreeTimeByDevice);
    }
}

TEST(Lives, UnlimitedTimeShowsItsLargestUnit) {
    // Units are rounded down: 86399 s is a second short of a day and shows 23h. Below an hour it
    // is minutes and seconds, so 545 s shows 09:05, and time below zero shows as none.
    const std::pair<float, const char*> cases[] = {{86400, "1d"},  {86399, "23h"}, {3600, "1h"},   {3599, "59:59"},
                                                   {545, "09:05"}, {0, "00:00"},   {-0.5, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(UnlimitedLivesText(seconds), text);
}

}  // namespace
}  // namespace tilewyrm
