#pragma once

#include "arena/result/BattleResultScreen.h"

namespace tilewyrm {

/// The result of a won battle. In the tutorial it offers a plain OK in place of the ads.
class UIBattleVictory final : public BattleResultScreen {
public:
    UIBattleVictory();

    void Refresh() override;

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;

    Button* btnOK = nullptr;
    Text* txtOk = nullptr;
};

}  // namespace tilewyrm
