/*
 * Runs the settings dialog of a level: music on or off, the language list, and the way home.
 * UIInit folds the list and joins the refresh list; OnOpenUI then wires the buttons, shows the
 * current music state and fills the list. Every button that leaves the dialog goes through Close,
 * which plays the click and hands the panel to the closing animation.
 */
#include "levels/extras/UILevelSetting.h"

#include "engine/layout/Layout.h"
#include "engine/layout/Props.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TweenAnimation.h"
#include "framework/audio/MusicManager.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/GameOpenAnimator.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/text/LanguageType.h"

namespace tilewyrm {

void UILevelSetting::Load(const Props& props) {
    LanagueBox = props.RequiredLink<Node>("LanagueBox");
    item = props.RequiredLink<Node>("item");
    itemBox = props.RequiredLink<Node>("itemBox");
    UIBase::Load(props);
}

void UILevelSetting::OnCreateUI() {
    close = Bind<Button>("bg/close");
    off = Bind<Button>("bg/showbg/soundBtn/off");
    on = Bind<Button>("bg/showbg/soundBtn/on");
    toHome = Bind<Button>("bg/toHome");
    ok = Bind<Button>("bg/ok");
    LanagueBtn = Bind<Button>("bg/lanague");
    doAni = Bind<TweenAnimation>("bg");
    m_ima = Bind<Image>(".");
}

void UILevelSetting::UIInit() {
    Refresh();
    JoinRefreshList(UIPanelType::UILevelSetting);
}

void UILevelSetting::OnOpenUI() {
    GameOpenAnimator::Open(*m_ima);
    off->OnClick([this] { SetMusic(false); });
    on->OnClick([this] { SetMusic(true); });
    close->OnClick([this] { Close(); });
    // Differs from the close button only by saving. SetMusic has applied the choice at once, so
    // neither button takes it back.
    ok->OnClick([this] {
        GameManager::instance().SavaData();
        Close();
    });
    toHome->OnClick([this] {
        Close();
        // Going home is only asked for here; the level's panel stays until the confirmation has
        // dealt with it.
        UIController::Instance().LoadPanel(UIPanelType::UIAreYouSure, UIType::Tips);
    });
    LanagueBtn->OnClick([this] { LanagueBox->SetActive(!LanagueBox->IsActiveSelf()); });
    ShowMusicSwitch();
    FillLanguageList();
}

void UILevelSetting::Refresh() {
    LanagueBox->SetActive(false);
}

void UILevelSetting::SetMusic(bool wanted) {
    SwitchMusic(wanted);
    ShowMusicSwitch();
}

void UILevelSetting::ShowMusicSwitch() {
    // The visible button is the one that changes the state: with music playing, only `off` shows.
    off->SetActive(Player().music);
    on->SetActive(!Player().music);
}

void UILevelSetting::FillLanguageList() {
    // The template stays hidden and serves only to be copied, so each copy is switched on by
    // itself.
    item->SetActive(false);
    for (int language = 0; language < kTextLanguageCount; ++language) {
        Node& entry = Layout::Copy(*item, *itemBox);
        // The name carries the language's number, counted from 0, and is all that tells the
        // entries apart here.
        entry.SetName(std::to_string(language));
        entry.SetActive(true);
    }
}

void UILevelSetting::Close() {
    PlaySound(MusicAudio::BtnCommon);
    UIController::Instance().UIAniMationFromTween_Close(*doAni, UIPanelType::UILevelSetting);
}

}  // namespace tilewyrm
