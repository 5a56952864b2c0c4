/*
 * Runs a battle from a countdown in Update: each time it expires, the round goes up, one side
 * attacks, and a delayed CloseRound shows the new round number. Hits come back through a callback
 * as projectiles land, and either a fallen dragon or the close of the last round leads to Decide.
 * UIInit puts the tutorial pair into both sides, so SetData has to come after it to replace them.
 */
#include "arena/battle/UIBattle.h"

#include <fmt/format.h>

#include "arena/battle/ItemDragonBattle.h"
#include "arena/dragon/UpgradeBanner.h"
#include "engine/core/Random.h"
#include "engine/layout/Props.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTweens.h"
#include "framework/audio/MusicManager.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/record/RecordBounds.h"
#include "framework/util/TweenExt.h"
#include "framework/util/Utility.h"

namespace tilewyrm {
namespace {

// Leaves room for a combo, whose second blow lands 0.75 seconds into the round, before the next
// attack begins.
constexpr float kAttackInterval = 1;
/// From the start of an attack to the close of its round, just after the first projectile has landed.
constexpr float kRoundTime = 0.6f;
// Long enough for a combo's second blow, 0.25 seconds after the first, to count before the hit
// points are compared.
constexpr float kResultDelay = 0.5f;

constexpr char kTutorialOpponent[] = "dasd121";
constexpr float kSummonTime = 0.5f;
constexpr float kRevealTime = 1;

int Roll() {
    return Random::Range(0, BattleRules::kRollRange);
}

}  // namespace

void UIBattle::Load(const Props& props) {
    self = props.RequiredLink<ItemDragonBattle>("self");
    opponent = props.RequiredLink<ItemDragonBattle>("opponent");
    selfCanvasGroup = props.RequiredLink<CanvasGroup>("selfCanvasGroup");
    UIBase::Load(props);
}

void UIBattle::OnCreateUI() {
    txtRound = Bind<Text>("BG/txtRound");
    trsMagicCircle = Bind<CanvasGroup>("BG/trsMagicCircle");
    imgUpGrade = Bind<Image>("BG/imgUpGrade");
}

void UIBattle::UIInit() {
    isover = false;
    PlayMusic(MusicAudio::FightBGM);
    Refresh();

    const DataManager& data = DataManager::instance();
    self->SetData({Player().name, data.guideSelfAttributes});
    opponent->SetData({kTutorialOpponent, data.guideEnemyAttributes});
    // The tutorial fight returns before battleCount is raised, so it is not counted as a battle.
    if (!Player().isFinishGuide) {
        SummonPlayer();
        return;
    }

    AddUpTo(Player().battleCount, 1, kMostTotal);
    selfCanvasGroup->SetAlpha(1);
    imgUpGrade->SetActive(false);
    trsMagicCircle->SetActive(false);
}

void UIBattle::SetData(DragonData dragonData) {
    self->SetData({Player().name, Borrow(Player().AttributesNums)});
    opponent->SetData(std::move(dragonData));
    // On equal agility this is false, as it is in the tutorial, which never sets it. The player
    // then has the even rounds, strikes first in round 2 and gets five of the nine attacks; when
    // it is true the player strikes second and gets four.
    isFirstMove = self->AttributeAt(Attribute::Agility) > opponent->AttributeAt(Attribute::Agility);
}

void UIBattle::Refresh() {
    txtRound->SetText(fmt::format("{}  <color=#E73936>{}</color>", Utility::GetLanguage(TextId::kRound), round));
}

void UIBattle::OnCloseUI() {
    PlayMusic(MusicAudio::BGM);
}

void UIBattle::SummonPlayer() {
    selfCanvasGroup->SetAlpha(0);
    Node& circle = trsMagicCircle->GetNode();
    circle.SetScale(0);
    // The circle takes 0.5 seconds and the reveal 1 more, so the dragon is fully visible before
    // the first attack at 2 seconds.
    Tweens::Scale(circle, 1, kSummonTime).OnComplete([this] { RevealPlayer(); });
}

void UIBattle::RevealPlayer() {
    constexpr float kHalf = kRevealTime / 2;
    Tweens::Fade(*selfCanvasGroup, 1, kRevealTime);
    // The circle stays whole for the first half of the reveal and fades during the second.
    Tweens::Fade(*trsMagicCircle, 0, kHalf).SetDelay(kHalf);
    RaiseUpgradeBanner(*imgUpGrade, imgUpGrade->GetNode().LocalPosition(),
                       [this] { trsMagicCircle->SetActive(false); });
}

void UIBattle::Update() {
    if (isover || round >= BattleRules::kLastRound) return;
    if (fightCd > 0) fightCd -= Time::Delta();
    if (fightCd > 0) return;

    // Adding instead of assigning carries the overrun forward: a countdown at -0.02 restarts at
    // 0.98, so uneven frames do not slow the pace.
    fightCd += kAttackInterval;
    ++round;
    TweenExt::DoDelay(GetNode(), kRoundTime).OnComplete([this] { CloseRound(); });
    Fight(BattleRules::IsPlayersRound(round, isFirstMove));
}

void UIBattle::CloseRound() {
    Refresh();
    if (round >= BattleRules::kLastRound) Decide();
}

void UIBattle::Fight(bool isSelf) {
    ItemDragonBattle* attacker = isSelf ? self : opponent;
    ItemDragonBattle* defender = isSelf ? opponent : self;
    const int64_t attackLuk = attacker->AttributeAt(Attribute::Luck);
    const int64_t defenseLuk = defender->AttributeAt(Attribute::Luck);
    // The dodge is rolled here, on arrival, so each blow of a combo has its own chance to miss,
    // while the combo itself is rolled once at the start. The captures are by value because the
    // callback runs after Fight has returned.
    const auto onHit = [this, attacker, defender, attackLuk, defenseLuk] {
        const bool isMiss = GetMissAttack(defenseLuk, attackLuk);
        if (defender->BeAttacked(attacker->AttributeAt(Attribute::Attack), isMiss)) Decide();
    };
    attacker->Attack(defender->itemDragonPos(), onHit, GetIsBatter(attackLuk, defenseLuk));
}

bool UIBattle::GetIsBatter(int64_t attackLuk, int64_t defenseLuk) {
    // Luck 30 against 15 is twice as much, capped at 0.8, so a roll of 50 just reaches the
    // threshold of 40. Luck 29 against 15 divides down to 1 and leaves an edge of 0, which no roll
    // can lift; so does a defender's luck of 0.
    return BattleRules::IsCombo(attackLuk, defenseLuk, Roll());
}

bool UIBattle::GetMissAttack(int64_t defenseLuk, int64_t attackLuk) {
    return BattleRules::IsMiss(defenseLuk, attackLuk, Roll());
}

// The second blow of a combo may land after the decision. It still counts, but asks for no second result.
void UIBattle::Decide() {
    // Sets the flag and tests its old value in one step, so a second defeat, or the close of the
    // last round after one, opens no second panel.
    if (std::exchange(isover, true)) return;
    TweenExt::DoDelay(GetNode(), kResultDelay).OnComplete([this] {
        // Read after the delay, not when the decision falls. Equal hit points count as a defeat
        // for the player.
        const bool won = self->HitPoints() > opponent->HitPoints();
        UIController::Instance().LoadPanel(won ? UIPanelType::UIBattleVictory : UIPanelType::UIBattleFailde,
                                           UIType::Pop);
    });
}

}  // namespace tilewyrm
