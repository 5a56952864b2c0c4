#pragma once

#include "arena/match/ExtraBattles.h"
#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Button;
class Text;

/// Sells one more battle for coins or for an ad, each a few times a day.
class UIMoreBattles final : public UIBase {
public:
    static constexpr int AddRemainCoin = kExtraBattlePrice;

    void Refresh() override;

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override { Refresh(); }

    void BuyWithCoins();
    void BuyWithAd();

    Text* txtMore = nullptr;
    Button* btnClose = nullptr;
    Button* btnGold = nullptr;
    Text* txtCount = nullptr;
    Button* btnAD = nullptr;
    Text* txtAdsCount = nullptr;
};

}  // namespace tilewyrm
