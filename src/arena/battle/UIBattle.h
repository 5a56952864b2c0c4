#pragma once

#include "arena/battle/BattleRules.h"
#include "arena/dragon/DragonData.h"
#include "framework/panels/UIBase.h"

namespace tilewyrm {

class CanvasGroup;
class Image;
class ItemDragonBattle;
class Text;

/// The automatic battle: the two dragons attack in turn, once a second, until one falls or the rounds run out. It is
/// made anew for every battle, and removed by the result screen that it opens.
class UIBattle final : public UIBase {
public:
    /// Sets the player's dragon against this one. Without it, the tutorial's dragons fight.
    void SetData(DragonData dragonData);

    /// One attack, the player's when `isSelf`.
    void Fight(bool isSelf);
    static bool GetIsBatter(int64_t attackLuk, int64_t defenseLuk);
    static bool GetMissAttack(int64_t defenseLuk, int64_t attackLuk);

    /// Keys: `self` and `opponent`, the two sides, and `selfCanvasGroup`, which the tutorial fades in.
    void Load(const Props& props) override;
    void Refresh() override;

private:
    static constexpr float kFirstAttackDelay = 2;

    void OnCreateUI() override;
    void UIInit() override;
    void OnCloseUI() override;
    void Update() override;

    void SummonPlayer();
    void RevealPlayer();
    void CloseRound();
    void Decide();

    int round = BattleRules::kOpeningRound;
    float fightCd = kFirstAttackDelay;
    /// The player's dragon is the nimbler one.
    bool isFirstMove = false;
    bool isover = false;

    ItemDragonBattle* self = nullptr;
    ItemDragonBattle* opponent = nullptr;
    CanvasGroup* selfCanvasGroup = nullptr;
    Text* txtRound = nullptr;
    CanvasGroup* trsMagicCircle = nullptr;
    Image* imgUpGrade = nullptr;
};

}  // namespace tilewyrm
