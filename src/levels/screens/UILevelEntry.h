#pragma once

#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Button;
class Image;
class ItemDragon;
class Text;

/// The hub's level tab: the player's dragon and the play button. Until the tutorial is finished it offers the
/// tutorial's first feeding and first battle instead.
class UILevelEntry final : public UIBase {
public:
    /// Spends a life and opens the next level, or offers more lives when none is left.
    static void OpenLevel();

    void Refresh() override;
    void Load(const Props& props) override;

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;

    void ShowOwnDragon();
    void Feed();
    void Fight();

    ItemDragon* itemDragon = nullptr;
    Button* btnStart = nullptr;
    Text* txtStart = nullptr;
    Text* txtLevel = nullptr;
    Button* btnFeed = nullptr;
    Text* txtFeed = nullptr;
    Button* btnFight = nullptr;
    Text* txtFight = nullptr;
    /// The banner that rises after the feeding, and where it starts.
    Image* imgUpGrade = nullptr;
    Vec2 bannerStart{0};
    Node* goFx_LevelUp = nullptr;
};

}  // namespace tilewyrm
