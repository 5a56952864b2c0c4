/*
 * Runs one match from search to battle. UIInit resets the view, starts the time-out and sends the
 * request; whichever comes first claims isMattched. An answer goes through OnAnswer to a real or
 * made-up opponent, then Present shows it and OpenBattle takes one battle from PKCount. Failures
 * end in Fail, which offers the way back. OnCloseUI must stop the timers and advance match,
 * because the panel can be activated again.
 */
#include "arena/match/UIMatching.h"

#include <algorithm>

#include "arena/battle/UIBattle.h"
#include "arena/match/ItemMatchDragon.h"
#include "arena/match/Opponents.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/util/TweenExt.h"
#include "framework/util/Utility.h"
#include "server/Network.h"

namespace tilewyrm {
namespace {

constexpr int kCandidates = 10;
constexpr float kTimeOut = 5;
/// A made-up opponent takes a moment to be found, too.
constexpr float kSearchTime = 1;
constexpr float kPresentTime = 1;

constexpr float kVersusScale = 3;
constexpr float kVersusTime = 0.5f;

constexpr int kDots = 3;
constexpr float kDotsTime = 2;

}  // namespace

AttributeList UIMatching::GetFakeAttributes(const AttributeList& attributes) {
    return SparringAttributes(attributes);
}

void UIMatching::OnCreateUI() {
    imgVS = Bind<Image>("BG/imgVS");
    txtMatching = Bind<Text>("BG/txtMatching");
    itemMatchDragonSelf = Bind<ItemMatchDragon>("BG/ItemMatchDragonSelf");
    itemMatchDragonEnemy = Bind<ItemMatchDragon>("BG/ItemMatchDragonEnemy");
    btnBack = Bind<Button>("BG/btnBack");
}

void UIMatching::OnOpenUI() {
    btnBack->OnClick([this] { DoCloseUI(); });
}

void UIMatching::UIInit() {
    isMattched = false;
    txtMatching->SetActive(true);
    TxtMatchingAni();
    imgVS->SetActive(false);
    btnBack->SetActive(false);
    itemMatchDragonSelf->SetActive(true);
    itemMatchDragonSelf->SetData({Player().name, Borrow(Player().AttributesNums)});
    itemMatchDragonEnemy->SetActive(false);

    // This timer is not cancelled when an answer arrives. The exchange returns the old flag, so
    // after an answer it finds true and does nothing.
    TweenExt::DoDelay(GetNode(), kTimeOut).OnComplete([this] {
        if (!std::exchange(isMattched, true)) Fail();
    });
    // The match number is compared first, so a stale reply cannot claim the new match's flag. A
    // request sent while match is 0 is ignored once closing has raised it to 1.
    const auto onAnswer = WhileAlive(this, [this, asker = match](bool ok, const Json& reply) {
        if (asker == match && !std::exchange(isMattched, true)) OnAnswer(ok, reply);
    });
    const auto power = static_cast<int32_t>(Player().combatPower);
    OrbenoFW::Network::instance().GetMatch(OrbenoFW::PMType::pk, power, "", "", onAnswer, kCandidates);
}

void UIMatching::OnCloseUI() {
    ++match;
    // The time-out, the search pause and the presentation all wait on this node; left running,
    // they could open a dialog or a battle after the panel has closed. The dots loop forever and
    // need their own kill.
    Tweens::Kill(GetNode(), TweenChannel::Delay);
    Tweens::Kill(txtMatching->GetNode());
}

void UIMatching::TxtMatchingAni() {
    const auto show = [this, word = Utility::GetLanguage(TextId::kMatching)](float dots) {
        // The value runs evenly from 0 to 4 in two seconds, so each count of dots lasts half a
        // second: 2.7 shows two. The cap keeps the end value, 4, at three dots.
        txtMatching->SetText(word + std::string(std::min(static_cast<int>(dots), kDots), '.'));
    };
    show(0);
    Tweens::Value(txtMatching->GetNode(), 0, kDots + 1, kDotsTime, show)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever);
}

void UIMatching::OnAnswer(bool ok, const Json& reply) {
    if (!ok) {
        Fail();
        return;
    }
    auto opponent = PickOpponent(reply);
    // A reply without a usable opponent is no failure: the player still gets a battle.
    if (!opponent) {
        UseFakeDragonData();
        return;
    }

    Log::Info(std::to_string(Player().SendScoreCount));
    // The call itself uses up a protected match, so it must run just once for an answer. The
    // opponent's name is kept; only the attributes are replaced.
    if (SpendNewbieProtection(Player())) {
        opponent = DragonData(opponent->name, GetFakeAttributes(Player().AttributesNums));
    }
    Present(*opponent);
}

void UIMatching::Fail() {
    btnBack->SetActive(true);
    UIController::Instance().LoadPanel(UIPanelType::UIMatchFaild, UIType::Tips);
}

void UIMatching::UseFakeDragonData() {
    const DragonData opponent(Utility::CreateRandomCode(), GetFakeAttributes(Player().AttributesNums));
    TweenExt::DoDelay(GetNode(), kSearchTime).OnComplete([this, opponent] { Present(opponent); });
}

void UIMatching::Present(const DragonData& opponent) {
    txtMatching->SetActive(false);
    // Starts at three times the size and lands at 1 after half a second, within the one-second
    // pause before the battle.
    imgVS->GetNode().SetScale(kVersusScale);
    Tweens::Scale(imgVS->GetNode(), 1, kVersusTime).SetEase(Ease::OutBounce);
    imgVS->SetActive(true);
    itemMatchDragonEnemy->SetData(opponent);
    itemMatchDragonEnemy->SetActive(true);
    TweenExt::DoDelay(GetNode(), kPresentTime).OnComplete([this, opponent] { OpenBattle(opponent); });
}

void UIMatching::OpenBattle(const DragonData& opponent) {
    // The login's merge may have taken the day's last battle while the match was made.
    Player().PKCount = std::max(Player().PKCount - 1, 0);
    UIController::Instance().OpenPanel<UIBattle>(UIPanelType::UIBattle, UIType::Main).SetData(opponent);
    DoCloseUI();
}

}  // namespace tilewyrm
