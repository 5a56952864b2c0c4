#pragma once

#include "framework/record/PlayerData.h"

namespace tilewyrm {

/// The cloud copy of the player record: the progress, without the device's settings. Copies that the server holds
/// lack any field added here later, so such a field goes on the list of later fields in CloudCopy.cpp.
struct NetWorkPlayData {
    std::string user_name;
    int user_icon = 1;
    int user_Level = 1;
    int user_backPropCount = 1;
    int user_refshPropCount = 1;
    int user_tipsPropCount = 1;
    int limitBackAds = 3;
    int limitRefshAds = 3;
    int limitTipsAds = 3;
    bool isVip = false;
    int64_t user_WeekEndTime = 0;  ///< The arena week whose rank is still to be asked for.
    int IsRewardRankPk = 0;        ///< Last week's rank while its reward is unclaimed; 0 for none.
    float freeTime = 0;
    double endfreeTime = 0;
    double endRemainingTime = 0;
    int64_t Coin = 0;
    int64_t rations = 20;
    int64_t pkScore = 0;
    int64_t pkTimess = 0;
    int64_t RemberCurDay = 0;
    int physical = 5;
    int dailyFreeCoinTimes = 3;
    int dailyFreeRationsTimes = 3;
    int64_t combatPower = 5;
    AttributeList AttributesNums{3, 1, 10, 1, 1};
    bool isFinishGuide = false;
    int64_t feedCount = 0;
    int64_t battleCount = 0;
    int pkCount = 5;
    int PKCountAdsAdd = 5;
    int PKCountBuyAdd = 10;
    int SendScoreCount = 0;
    /// `PlayerData::heldGrantIds` of the record uploaded. Copies from before it have none.
    std::vector<std::string> heldGrantIds;

    bool operator==(const NetWorkPlayData&) const = default;
};

BOOST_DESCRIBE_STRUCT(NetWorkPlayData, (),
                      (user_name, user_icon, user_Level, user_backPropCount, user_refshPropCount, user_tipsPropCount,
                       limitBackAds, limitRefshAds, limitTipsAds, isVip, user_WeekEndTime, IsRewardRankPk, freeTime,
                       endfreeTime, endRemainingTime, Coin, rations, pkScore, pkTimess, RemberCurDay, physical,
                       dailyFreeCoinTimes, dailyFreeRationsTimes, combatPower, AttributesNums, isFinishGuide, feedCount,
                       battleCount, pkCount, PKCountAdsAdd, PKCountBuyAdd, SendScoreCount, heldGrantIds))

}  // namespace tilewyrm
