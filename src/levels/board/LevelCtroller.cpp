/*
 * Sets up a level and answers questions about its tiles. LevelInit clears the last level,
 * GetLevelInfo loads the board, and GetLevelAllType and PlayOrder then supply types and orders.
 * That sequence matters, because GetLevelInfo sets playsFallback, which decides whether a
 * tutorial's fixed deal applies.
 */
#include "levels/board/LevelCtroller.h"

#include <algorithm>
#include <array>

#include "framework/record/DataManager.h"
#include "levels/rules/LevelFile.h"
#include "sdk/OrbenoApp.h"
#include "shop/ads/ShowAdsEvent.h"

namespace tilewyrm {
namespace {

void ReportEntry(int level) {
    constexpr std::array<const char*, kLastTutorialLevel> kTutorialEvents{
        "Newbee_6_Enter_level1", "Newbee_12_Enter_level2", "Newbee_16_Enter_level3", "Newbee_19_Enter_level4",
        "Newbee_22_Enter_level5"};
    // Levels count from 1, so level 1 reads entry 0. The tutorial check must come first, since a
    // later level would index past the array.
    if (IsTutorialLevel(level)) OrbenoSDK::OrbenoApp::CustomEvent(kTutorialEvents[level - 1], "1");
    OrbenoSDK::OrbenoApp::LevelEvent(std::to_string(level), OrbenoSDK::EventValue::ENTER);
}

}  // namespace

void LevelCtroller::LevelInit() {
    ReportEntry(Player().curLevel);
    // The nodes must go while allItemList still refers to them, as the assignment below replaces
    // that list.
    for (LevelCube* tile : Tiles()) tile->GetNode().Destroy();
    OperationList::listOperation().clear();

    // Starting from a new object resets each field to its default. Only the clock switch and the
    // two payment totals are carried over, so a new field that must outlast a level has to be
    // copied here as well.
    LevelCtroller fresh;
    fresh.allTypes = FullTypePool();
    fresh.timeBool = timeBool;
    fresh.coinsPaid = coinsPaid;
    fresh.rationsPaid = rationsPaid;
    *this = std::move(fresh);
}

LevelData LevelCtroller::GetLevelInfo() {
    LoadedLevel loaded = LoadLevel(Player().curLevel, Random::Source());
    playsFallback = loaded.isFallback;
    return std::move(loaded.data);
}

bool LevelCtroller::HasFixedDeal() const {
    // A tutorial's deal fits only its own board.
    return IsTutorialLevel(Player().curLevel) && !playsFallback;
}

std::vector<int> LevelCtroller::GetLevelAllType(int typeCount, int allCount) {
    if (HasFixedDeal()) return TutorialDeal(Player().curLevel);
    return DealTriples(allTypes, typeCount, allCount, Random::Source());
}

std::vector<int> LevelCtroller::PlayOrder(size_t count) const {
    // The fixed order serves only the untouched board; once a tile has been picked the order is
    // random, even in a tutorial.
    if (HasFixedDeal() && !IsCanUseProp()) return TutorialOrder(Player().curLevel);
    return RandomOrder(count, Random::Source());
}

bool LevelCtroller::IsCanUseProp() const {
    // Vanished tiles leave empty entries behind: with 9 slots and one triple gone, the tray is
    // empty but 6 is less than 9. Undoing the only pick makes this false again.
    return !eliminationBox.empty() || Tiles().size() < allItemList.size();
}

std::vector<LevelCube*> LevelCtroller::Tiles() const {
    std::vector<LevelCube*> tiles;
    // The map is walked by ascending slot id, which gives the lists built from this their order.
    for (const auto& [slot, tile] : allItemList) {
        if (tile) tiles.push_back(tile.Get());
    }
    return tiles;
}

std::vector<LevelCube*> LevelCtroller::BoardTiles() const {
    std::vector<LevelCube*> tiles = Tiles();
    // Takes out the tiles not on the board, and keeps the slot order of the rest.
    std::erase_if(tiles, [](const LevelCube* tile) { return !tile->IsOnBoard(); });
    return tiles;
}

std::vector<int> LevelCtroller::TrayTypes() const {
    std::vector<int> types(eliminationBox.size());
    std::ranges::transform(eliminationBox, types.begin(), [](const Ref<LevelCube>& tile) { return tile->Type(); });
    return types;
}

void LevelCtroller::UseInterstitalAds(Action back) {
    ShowAdsEvent::InstanceAds("LevelInterstitialReady", "InterstitialPlay", std::move(back));
}

}  // namespace tilewyrm
