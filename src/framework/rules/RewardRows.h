#pragma once

#include <string>
#include <string_view>

namespace tilewyrm {

/// What a reward table can pay. A code is either a column that holds the amount, or the text of a `resourceid` cell.
namespace RewardCode {
inline constexpr std::string_view kCoins = "C1";
inline constexpr std::string_view kRations = "C2";
inline constexpr std::string_view kUnlimitedHours = "D1";
inline constexpr std::string_view kUndo = "D2";
inline constexpr std::string_view kHint = "D3";
inline constexpr std::string_view kShuffle = "D4";
inline constexpr std::string_view kRemoveAds = "removeads";
}  // namespace RewardCode

/// The chest that winning a level pays.
struct Class_levelawards {
    double id = 0;
    double level = 0;
    std::string resourceid;
    double Num = 0;
};

/// What a bracket of the weekly PK board earns.
struct Class_rankingawards {
    double id = 0;
    double D1 = 0;
    double D2 = 0;
    double D3 = 0;
    double D4 = 0;
    double C1 = 0;
};

/// What an amount of PK honour earns.
struct Class_vsawards {
    double id = 0;
    double honor = 0;
    double C2 = 0;
    double D1 = 0;
    double D2 = 0;
    double D3 = 0;
    double D4 = 0;
};

/// What a completed dress-up collection earns.
struct Class_collectionawards {
    double id = 0;
    double type = 0;
    std::string suit;
    double C1 = 0;
    double C2 = 0;
    double D1 = 0;
    double D2 = 0;
    double D3 = 0;
    double D4 = 0;
};

/// A store product and what buying it grants.
struct Class_pricetable {
    double id = 0;
    std::string itemIosID;
    std::string itemID;
    std::string itemName;
    double page = 0;
    double type = 0;
    double priceUSD = 0;
    double priceHKD = 0;
    double value = 0;
    double USDRatio = 0;
    std::string HKDRatio;
    double C1 = 0;
    double C2 = 0;
    double removeads = 0;
    double D2 = 0;
    double D4 = 0;
    double D3 = 0;
    double D1 = 0;
};

}  // namespace tilewyrm
