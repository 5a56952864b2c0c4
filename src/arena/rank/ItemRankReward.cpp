/*
 * Fills one reward cell, writing the amount in fmt's default form behind an X.
 */
#include "arena/rank/ItemRankReward.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"

namespace tilewyrm {

void ItemRankReward::Load(const Props&) {
    txtCount = Bind<Text>("txtCount");
}

void ItemRankReward::SetNum(double num) {
    txtCount->SetText(fmt::format("X{}", num));
}

}  // namespace tilewyrm
