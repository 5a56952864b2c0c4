#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/record/KeptGrant.h"

namespace tilewyrm {

/// A dragon's attack, defence, hit points, agility and luck, in that order.
using AttributeList = std::vector<int64_t>;
constexpr size_t kAttributeCount = 5;

/// The player's whole state, and the content of the local save. Times are Unix seconds, durations seconds.
struct PlayerData {
    std::string uid;  ///< The game server's code followed by its user id.
    int icon = 1;     ///< Avatar number.
    std::string name;
    int64_t coin = 0;
    int physical = 5;        ///< Lives.
    float freeTime = 0;      ///< Unlimited-lives time left.
    double endfreeTime = 0;  ///< When unlimited lives end; 0 for none.
    int64_t rations = 20;    ///< Dragon food.
    int64_t pkScore = 0;
    int curLevel = 1;             ///< The next level to play.
    int curLanguage = 2;          ///< A DomainAbbreviation.
    int lookAdsToPhysical = 5;    ///< Lives that ads may still give today.
    double RemainingTime = 0;     ///< Until all lives are back.
    double endRemainingTime = 0;  ///< When all lives are back; 0 while no refill runs.
    int64_t combatPower = 0;
    int PKCount = 5;            ///< Battles left today.
    int64_t PKAdsCurrDays = 0;  ///< The server's day end at the last daily reset.
    int PKCountAdsAdd = 5;      ///< Battles that ads may still give today.
    int PKCountBuyAdd = 10;     ///< Battles that coins may still buy today.
    AttributeList AttributesNums{3, 1, 10, 1, 1};

    // Undo, shuffle and hint props, and how many of each ads may still give today.
    int backPropCount = 1;
    int refshPropCount = 1;
    int tipsPropCount = 1;
    int limitBackAds = 3;
    int limitRefshAds = 3;
    int limitTipsAds = 3;

    int dailyFreeCoinTimes = 3;     ///< The shop's coin gifts left today.
    int dailyFreeRationsTimes = 3;  ///< The shop's hint gifts left today.
    bool isVip = false;             ///< Ad removal is owned.
    bool music = true;
    bool audio = true;
    bool isVibrator = true;
    bool isAppReviewed = false;  ///< The rating dialog has been answered.
    int64_t RemberCurDay = 0;    ///< Day number of the last daily reset.
    int64_t RemberCurMil = 0;    ///< The server clock that game rules go by.
    int64_t remberWeek = 0;      ///< End of the arena week last seen.
    bool isFinishGuide = false;  ///< The tutorial is finished.
    int64_t FeedCount = 0;
    int64_t battleCount = 0;
    int SendScoreCount = 0;  ///< The day's matchmaking allowance.
    /// The cloud copy's `user_WeekEndTime` when a weekly prize was last paid here; 0 for none. A copy that still shows
    /// that prize as pending was uploaded before the claim.
    int64_t rankRewardPaidWeek = 0;
    /// Payments and prizes given here that no cloud copy stored by the server is known to hold yet, oldest first.
    std::vector<KeptGrant> keptGrants;
    /// The ids of the payments and prizes that this progress holds, newest last, travelling with it to and from the
    /// cloud copy; at most `kHeldGrantIds`.
    std::vector<std::string> heldGrantIds;
    /// `endfreeTime` was set by the device clock, before the server had told its time in that run, and is moved onto
    /// the server's clock at the next first reply.
    bool endfreeTimeByDevice = false;

    bool operator==(const PlayerData&) const = default;
};

BOOST_DESCRIBE_STRUCT(PlayerData, (),
                      (uid, icon, name, coin, physical, freeTime, endfreeTime, rations, pkScore, curLevel, curLanguage,
                       lookAdsToPhysical, RemainingTime, endRemainingTime, combatPower, PKCount, PKAdsCurrDays,
                       PKCountAdsAdd, PKCountBuyAdd, AttributesNums, backPropCount, refshPropCount, tipsPropCount,
                       limitBackAds, limitRefshAds, limitTipsAds, dailyFreeCoinTimes, dailyFreeRationsTimes, isVip,
                       music, audio, isVibrator, isAppReviewed, RemberCurDay, RemberCurMil, remberWeek, isFinishGuide,
                       FeedCount, battleCount, SendScoreCount, rankRewardPaidWeek, keptGrants, heldGrantIds,
                       endfreeTimeByDevice))

}  // namespace tilewyrm
