/*
 * Gives screens their shared opening and closing. Activation plays the opening tween, then UIInit,
 * then asks for the art of the likely next screens; closing runs a tween whose end deactivates the
 * node, restores its look and calls the waiting callbacks. One tween handle and the closing flag
 * tie both directions together, so a new request can settle the one before it. Load must have run
 * first, since the animations use Content and canvasGroup.
 */
#include "framework/panels/UIBase.h"

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/layout/Props.h"
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTweens.h"
#include "framework/events/EventManager.h"
#include "framework/panels/PanelPreparation.h"
#include "framework/panels/UIController.h"

namespace tilewyrm {
namespace {

constexpr float kTabletInches = 7;

struct Statics {
    int duishou = 0;
    int id = 2;
    std::vector<Json> duishouInfo;
};

}  // namespace

int& UIBase::duishou() {
    return Engine::Service<Statics>().duishou;
}

int& UIBase::id() {
    return Engine::Service<Statics>().id;
}

std::vector<Json>& UIBase::duishouInfo() {
    return Engine::Service<Statics>().duishouInfo;
}

void UIBase::Load(const Props& props) {
    uiOpenUIAniType = props.Choice("open", uiOpenUIAniType);
    uiCloseUIAniType = props.Choice("close", uiCloseUIAniType);
    Content = Bind<Node>(props.String("content", "."));
    canvasGroup = GetNode().Get<CanvasGroup>();
    // The fades and FinishClosing use the group unchecked, so a layout without one is given one,
    // before OnCreateUI runs.
    if (!canvasGroup) canvasGroup = &GetNode().Add<CanvasGroup>();
    OnCreateUI();
}

void UIBase::Adaptive() {
    // The diagonal in inches: 1536 by 2048 pixels at 264 dpi is 2560 / 264, about 9.7, which
    // counts as a tablet.
    if (Length(Screen::Size()) / Screen::Dpi() < kTabletInches) return;
    for (const char* side : {"left", "right"}) UIController::UITipsCanvas().Bind<Node>(side)->SetActive(true);
}

void UIBase::Open() {
    if (closing) FinishClosing();
    SetActive(true);
}

void UIBase::OnEnable() {
    // A screen enabled in the middle of a close keeps its closing tween; PlayOpening would replace
    // the one that clears the flag.
    if (!closing) PlayOpening();
    UIInit();
    PrepareFollowers(GetNode().Name());
}

void UIBase::OnDisable() {
    // The type is taken out as it is read, so a later deactivation cannot erase an entry that
    // another screen has made since.
    if (const auto type = std::exchange(listedAs, {})) EventManager::uiRefreshList().erase(*type);
    OnCloseUI();
}

void UIBase::JoinRefreshList(UIPanelType type) {
    EventManager::uiRefreshList().try_emplace(type, WhileAlive(this, [this] { Refresh(); }));
    listedAs = type;
}

void UIBase::PlayOpening() {
    const auto slideFrom = [this](Vec2 side) {
        // A side is counted in screen sizes: {0, -1} on a 1080 by 1920 screen starts the content
        // at (0, -1920).
        Content->SetLocalPosition(side * Screen::Size());
        animation = Tweens::LocalMove(*Content, Vec2(0), AniTime);
    };
    if (uiOpenUIAniType != UIOpenUIAniType::None) animation.Kill();
    switch (uiOpenUIAniType) {
        case UIOpenUIAniType::None: return;
        case UIOpenUIAniType::PopIn:
            Content->SetScale(0);
            animation = Tweens::Scale(*Content, 1, AniTime).SetEase(Ease::InOutQuart);
            return;
        case UIOpenUIAniType::FadeIn: return DoShow();
        case UIOpenUIAniType::MoveUpIn: return slideFrom({0, -1});
        case UIOpenUIAniType::MoveDownIn: return slideFrom({0, 1});
        case UIOpenUIAniType::MoveLeftIn: return slideFrom({-1, 0});
        case UIOpenUIAniType::MoveRightIn: return slideFrom({1, 0});
    }
}

void UIBase::DoCloseUI(Action callback) {
    if (callback) afterClosing.push_back(std::move(callback));
    // A second request during a close only adds its callback; the running tween goes on.
    if (std::exchange(closing, true)) return;
    animation.Kill();
    animation = PlayClosing().OnComplete([this] { FinishClosing(); });
    // Without an animation the close finishes inside this call, callbacks included.
    if (uiCloseUIAniType == UICloseUIAniType::None) FinishClosing();
}

Tween UIBase::PlayClosing() {
    const auto slideTo = [this](Vec2 side) { return Tweens::LocalMove(*Content, side * Screen::Size(), AniTime); };
    switch (uiCloseUIAniType) {
        case UICloseUIAniType::None: break;
        case UICloseUIAniType::PopOut: return Tweens::Scale(*Content, 0, AniTime);
        case UICloseUIAniType::FadeOut: return Tweens::Fade(*canvasGroup, 0, AniTime);
        case UICloseUIAniType::MoveUpOut: return slideTo({0, 1});
        case UICloseUIAniType::MoveDownOut: return slideTo({0, -1});
        case UICloseUIAniType::MoveLeftOut: return slideTo({-1, 0});
        case UICloseUIAniType::MoveRightOut: return slideTo({1, 0});
    }
    return {};
}

void UIBase::FinishClosing() {
    animation.Kill();
    // Cleared before the callbacks run, so that one of them may open or close this screen again.
    closing = false;
    SetActive(false);

    Content->SetScale(1);
    canvasGroup->SetAlpha(1);
    // Relies on the enumeration's order: the slides come after None, PopOut and FadeOut.
    if (uiCloseUIAniType >= UICloseUIAniType::MoveUpOut) Content->SetLocalPosition(Vec2(0));
    // The list is emptied first, so a callback that asks for another close does not alter the list
    // being walked.
    for (const Action& callback : std::exchange(afterClosing, {})) callback();
}

void UIBase::DoFade(Action callback, bool active) {
    // Kept apart from the animation handle and the closing flag, so IsClosing stays false
    // meanwhile. A screen that stays active is left at alpha 0 until something such as DoShow
    // raises it.
    Tweens::Fade(*canvasGroup, 0, AniTime).OnComplete([=, this] {
        if (!active) {
            SetActive(false);
            canvasGroup->SetAlpha(1);
        }
        if (callback) callback();
    });
}

void UIBase::DoShow() {
    canvasGroup->SetAlpha(0);
    animation = Tweens::Fade(*canvasGroup, 1, AniTime);
}

void UIBase::OnPause() {
    canvasGroup->blocksRaycasts = false;
}

void UIBase::OnResume() {
    canvasGroup->blocksRaycasts = true;
}

}  // namespace tilewyrm
