#pragma once

#include <array>

namespace tilewyrm {

/// The hub's tabs, as indices into `UIMain::toggles` and `UIMain::uIBases`.
namespace HubTab {
inline constexpr int kLevel = 0;
inline constexpr int kDragon = 1;
inline constexpr int kShop = 2;
inline constexpr int kRank = 3;
inline constexpr int kCount = 4;
}  // namespace HubTab

/// What the hub lets a player reach, by the next level to play.
namespace HubGates {

/// The level that must be passed before each tab answers to taps.
inline constexpr std::array<int, HubTab::kCount> kLevelToPass{1, 2, 3, 3};

constexpr bool IsTabOpen(int tab, int curLevel) {
    return curLevel > kLevelToPass.at(tab);
}

/// The level tab is where the first level starts, so it wears no lock even while it takes no taps.
constexpr bool IsLockShown(int tab, int curLevel) {
    return tab == HubTab::kLevel ? curLevel < 1 : !IsTabOpen(tab, curLevel);
}

constexpr bool AreLivesAndSettingsOpen(int curLevel) {
    return curLevel > 1;
}

}  // namespace HubGates

}  // namespace tilewyrm
