/*
 * Books a won level into the record and answers what the screens after it need to know. Some
 * questions take the level just passed and others the next one, so callers must watch which number
 * they hand over.
 */
#include "levels/rules/WinRules.h"

#include "framework/record/PlayerData.h"
#include "framework/record/RecordBounds.h"
#include "framework/rules/Lives.h"

namespace tilewyrm {
namespace {

constexpr int kFirstRankedLevel = 2;
constexpr int kFirstInterstitialLevel = 5;
constexpr int kRatingLevel = 5;
constexpr int kOrganicRatingLevel = 15;

}  // namespace

void SettleWin(PlayerData& record, const Reward& prize, int64_t now) {
    // A player with unlimited lives paid none for this level, so there is none to give back.
    if (!HasUnlimitedLives(record)) AddLife(record);
    AddUpTo(record.curLevel, 1, kMostLevel);
    GrantReward(record, kWinReward);
    GrantReward(record, prize, now);
}

void SettleWin(PlayerData& record) {
    SettleWin(record, {}, 0);  // no unlimited lives to time
}

int WinProgress(int passedLevel) {
    return passedLevel % kWinsPerBar == 0 ? kWinsPerBar : 1;
}

bool IsRankedWin(int passedLevel) {
    return passedLevel >= kFirstRankedLevel;
}

bool IsInterstitialLevel(int nextLevel) {
    // This takes the next level, so the first win to qualify is that of level 4.
    return nextLevel >= kFirstInterstitialLevel;
}

bool IsRatingDue(const PlayerData& record, bool organicInstall) {
    // SettleWin has already raised curLevel, so the value 5 means that level 4 was just won. The
    // match is exact: at later levels the answer is no again.
    return !record.isAppReviewed && record.curLevel == (organicInstall ? kOrganicRatingLevel : kRatingLevel);
}

}  // namespace tilewyrm
