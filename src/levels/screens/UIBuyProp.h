#pragma once

#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Button;
class Image;
class Text;

/// Sells one undo, hint or shuffle for coins, or for an ad while the day's ads last. It is built anew for each opening.
class UIBuyProp final : public UIBase {
public:
    /// Chooses the kind on sale, by its number in `PropOffer::Of`.
    void SetInfo(int index);
    void UseCoinBtn() const;
    void UseAdsBtn() const;

    void Refresh() override;

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;

    void ShowAdsLeft(int adsLeft);

    Image* imgIcon = nullptr;
    Button* btnClose = nullptr;
    Button* btnGold = nullptr;
    Text* txtGoldCount = nullptr;
    Button* btnAD = nullptr;
    Text* txtADCount = nullptr;
    /// One child for each kind, with its name and its use.
    Node* about = nullptr;
    /// Where the gold button stands beside the ad button.
    Vec2 goldPlace{0};
    int useIndex = 0;
};

}  // namespace tilewyrm
