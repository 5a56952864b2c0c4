/*
 * Keeps the price of each prop next to pointers to the record fields that count it, so that one
 * Buy and one GrantAd serve all kinds. The place in the table is the kind's number, so reordering
 * the rows would sell the wrong prop.
 */
#include "levels/rules/PropOffer.h"

#include <algorithm>
#include <iterator>

#include "framework/record/RecordBounds.h"

namespace tilewyrm {
namespace {

constexpr PropOffer kOffers[] = {
    {20, &PlayerData::backPropCount, &PlayerData::limitBackAds},
    {60, &PlayerData::tipsPropCount, &PlayerData::limitTipsAds},
    {10, &PlayerData::refshPropCount, &PlayerData::limitRefshAds},
};

}  // namespace

const PropOffer* PropOffer::Of(int kind) {
    return kind >= 0 && kind < std::ssize(kOffers) ? &kOffers[kind] : nullptr;
}

bool PropOffer::Buy(PlayerData& record) const {
    if (record.coin < price) return false;
    record.coin -= price;
    AddUpTo(record.*count, 1, kMostProps);
    return true;
}

void PropOffer::GrantAd(PlayerData& record) const {
    // The count of ads left stops at zero, whatever it was when the ad began.
    record.*adsLeft = std::max(0, record.*adsLeft - 1);
    AddUpTo(record.*count, 1, kMostProps);
}

}  // namespace tilewyrm
