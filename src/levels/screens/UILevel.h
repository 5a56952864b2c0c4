#pragma once

#include <array>

#include "engine/tween/Tween.h"
#include "framework/panels/UIBase.h"
#include "levels/rules/BoardGeometry.h"

namespace tilewyrm {

class Button;
class LevelCube;
class Text;

/// The screen of a level in play: the board, the tray and the three props.
class UILevel final : public UIBase {
public:
    /// The last level of the first art set.
    static constexpr int MaxType = kLastLevelOfFirstArtSet;
    /// Whether a hint is moving tiles, so that a full tray is no loss.
    static bool isBool();

    /// Builds the board of the player's level in place of the one before.
    void Init();
    void Refresh() override;

    /// The undo. With `isbool` it costs a prop; without, it is part of a revive.
    void UseBackOff(bool isbool);
    void UseTips();
    void UseReset();
    /// The revive: the level goes on, and the three newest tiles of the tray go back to the board.
    void FH();
    /// Pays for a revive of the level on screen. False, after a toast, when coins are short.
    static bool BuyRevive(int price);
    /// The won screen's notice that the level is over. This screen has nothing to put away.
    void SetEndLevelType() {}

    void Load(const Props& props) override;

private:
    /// In the order of the props dialog's kinds.
    enum Prop { kUndo, kHint, kShuffle, kPropCount };

    struct PropButton {
        Button* button = nullptr;
        Node* badge = nullptr;
        Text* count = nullptr;
        Text* addMark = nullptr;
    };

    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;

    PropButton BindProp(const std::string& name) const;
    void ShowLesson() const;
    static void UseSetting();

    /// Applies a hint or a shuffle and spends it if it did anything, or offers it for sale when none is left.
    void UseProp(Prop prop, bool (*apply)(), float lockSeconds);
    static void OfferForSale(Prop prop);
    /// Keeps props from overlapping.
    void LockProps(float seconds);
    void EnableProps(bool enabled);

    Text* txtLevel = nullptr;
    Button* btnSetting = nullptr;
    std::array<PropButton, kPropCount> propButtons;
    /// The tile templates of the second and the first art set.
    LevelCube* cube = nullptr;
    LevelCube* cube2 = nullptr;
    /// The board and the tray.
    Node* cubeParent = nullptr;
    Node* eliminate = nullptr;
    /// One line of advice for each of the first levels.
    Node* lessons = nullptr;

    Tween propLock;
};

}  // namespace tilewyrm
