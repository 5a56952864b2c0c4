#pragma once

#include "arena/result/BattleResultScreen.h"
#include "framework/text/TextId.h"

namespace tilewyrm {

/// The result of a lost battle, which still pays a little.
class UIBattleFailde final : public BattleResultScreen {
public:
    UIBattleFailde() : BattleResultScreen({.titleId = TextId::kFailed, .coin = 20, .pkScore = 5, .isVictory = false}) {}
};

}  // namespace tilewyrm
