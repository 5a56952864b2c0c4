#pragma once

#include "framework/panels/UIBase.h"
#include "levels/rules/LifeOffer.h"

namespace tilewyrm {

class Button;
class Text;

/// Sells one life for coins or for an ad, and counts down to the lives that come back by themselves.
class UIAddLives final : public UIBase {
public:
    void Refresh() override;

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override { Refresh(); }
    void Update() override { ShowCountdown(); }

    void ShowCountdown();
    void WatchAd();

    Text* txtMore = nullptr;
    /// The time to the next life, and to the last.
    Text* txtHealth = nullptr;
    Text* txtRefill = nullptr;
    Button* btnClose = nullptr;
    Button* btnGold = nullptr;
    Text* txtGoldCount = nullptr;
    Button* btnAD = nullptr;
    Text* txtADCount = nullptr;
    int64_t coinCost = kLifePrice;
};

}  // namespace tilewyrm
