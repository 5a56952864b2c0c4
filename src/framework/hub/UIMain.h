#pragma once

#include <array>
#include <vector>

#include "framework/hub/HubGates.h"
#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Button;
class Text;
class Toggle;

/// What the hub tells the folders that stand on the framework. app/ connects them.
struct HubSignals {
    static HubSignals& Instance();

    /// The dragon page has begun to slide away.
    Signal<UIBase&> dragonTabLeft;
};

/// The hub: the player's counters above, four tabs below, and the chosen tab's page between. It stands in the start
/// scene and is the one panel that is never removed.
class UIMain final : public UIBase {
public:
    /// The registered hub; null in a scene without one.
    static UIMain* Find();

    /// Keys: `uIBases` and `toggles`, the pages and their tabs in `HubTab` order.
    void Load(const Props& props) override;

    void Refresh() override;

    /// Redraws the rations, coins and lives.
    void ChangeCoin();
    /// Slides to a tab's page. Other screens turn one of `toggles` on instead, so that the tab bar follows.
    void CutoverUI(int index);
    void OpenSettting();

    // Other ways about the game, which the present layout does not offer.
    void OpenShop(bool isok);
    void OpenHome(bool isok);
    void Buyphysical();
    void BuyCoin();
    void BuyclothingCoin();

    // Moments that the hub hears of and has nothing to show for.
    void ShowImageStar() {}
    void DayTime() {}
    void PlayerAnimation();
    void PlayerAnimation2() {}
    void PlayerAnimationFromuiShop(Vec2) {}
    void PlayerAnimation2FromShop(int) {}
    void OpenCurrencybox() {}

    std::vector<UIBase*> uIBases;
    std::vector<Toggle*> toggles;

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;
    void Update() override { ShowLives(); }
    void OnDestroy() override;

    void ShowLives();
    void ApplyGates();
    void ShowChosenPage();
    void SlideTopBar(float toX);

    Node* Top = nullptr;
    Button* btnSetting = nullptr;
    Node* settingLock = nullptr;
    Text* txtRations = nullptr;
    Button* btnCoin = nullptr;
    Text* txtcoin = nullptr;
    Button* btnPhysical = nullptr;
    Text* txtPhysical = nullptr;
    Node* bgNavigation = nullptr;
    std::array<Text*, HubTab::kCount> tabLabels{};
    std::array<Button*, HubTab::kCount> tabLocks{};
    int openUIIndex = HubTab::kLevel;

public:
    // Kept so that the hub has all of its fields; nothing in the game reads these.
    static std::string& CurTime();
    static float& AddCoin();
    static float& AddClothCoin();
};

}  // namespace tilewyrm
