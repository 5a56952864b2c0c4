#pragma once

#include <deque>

#include "arena/dragon/DragonData.h"
#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Button;
class Image;
class ItemDragon;
class Radar;
class Text;

/// The hub's dragon page: the player's dragon and its attributes, feeding, and the way into the arena.
class UIDragon final : public UIBase {
public:
    void Refresh() override;
    void Load(const Props& props) override;

    /// Empties and hides the radar.
    void InitRader();
    static PartLevels GetPartLvs(const AttributeList& attributes) { return PartLevelsOf(attributes); }

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;
    void OnCloseUI() override { InitRader(); }

    void DataChange();
    void ShowDragon();
    void FeedDragon();
    void OpenBattle();

    void ShowLevelUp();
    void PulseNumber(size_t attribute);
    void FloatUpgradeImage();

    Radar* radar = nullptr;
    ItemDragon* itemDragon = nullptr;
    Node* goFx_LevelUp = nullptr;
    Image* imgUpGrade = nullptr;
    Text* txtCombatPower = nullptr;
    /// In attribute order.
    std::array<Text*, kAttributeCount> txtNums{};
    Button* btnFeed = nullptr;
    Text* txtFeed = nullptr;
    Button* btnFight = nullptr;
    Text* txtFight = nullptr;

    // Effects at rest. Feeding faster than they end makes more of them.
    std::deque<Image*> imgUpgrades;
    std::deque<Node*> goEffLevelUps;
    Vec2 UpgradeInitPos{0};
    std::array<Tween, kAttributeCount> pulses;
};

}  // namespace tilewyrm
