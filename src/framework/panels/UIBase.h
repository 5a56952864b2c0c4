#pragma once

#include <vector>

#include "engine/core/JsonFwd.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/panels/UIPanelType.h"

namespace tilewyrm {

class CanvasGroup;
struct RankInfoList;

enum class UIOpenUIAniType { None, PopIn, FadeIn, MoveUpIn, MoveDownIn, MoveLeftIn, MoveRightIn };
BOOST_DESCRIBE_ENUM(UIOpenUIAniType, None, PopIn, FadeIn, MoveUpIn, MoveDownIn, MoveLeftIn, MoveRightIn)

enum class UICloseUIAniType { None, PopOut, FadeOut, MoveUpOut, MoveDownOut, MoveLeftOut, MoveRightOut };
BOOST_DESCRIBE_ENUM(UICloseUIAniType, None, PopOut, FadeOut, MoveUpOut, MoveDownOut, MoveLeftOut, MoveRightOut)

/// The base of every screen: its open and close animations, and the hooks of its life.
class UIBase : public Component {
public:
    /// The length of every open and close animation.
    static constexpr float AniTime = 0.3f;

    /// Binds the widgets, once, as the layout is built.
    virtual void OnCreateUI() = 0;
    /// Hooks the handlers, once, on the screen's first frame: after the opener has handed over its data.
    virtual void OnOpenUI() {}
    /// At every activation, as the open animation starts.
    virtual void UIInit() {}
    /// Shows the record's present values.
    virtual void Refresh() {}
    /// Shows the side bars on a tablet.
    virtual void Adaptive();
    /// At every deactivation.
    virtual void OnCloseUI() {}

    /// Activates the screen. One that is still closing finishes that first, so that it does not vanish afterwards.
    void Open();
    /// Plays the close animation, deactivates the screen, and then calls back.
    void DoCloseUI(Action callback = {});
    bool IsClosing() const { return closing; }

    /// Fades out; unless it is to stay `active`, the screen is then deactivated and made opaque again.
    void DoFade(Action callback, bool active);
    void DoShow();
    /// Stop and restart the screen's taking of the pointer.
    void OnPause();
    void OnResume();

    /// Keys: `open`, `close`, `content`. A screen with keys of its own reads them and calls this.
    void Load(const Props& props) override;

    UIOpenUIAniType uiOpenUIAniType = UIOpenUIAniType::None;
    UICloseUIAniType uiCloseUIAniType = UICloseUIAniType::None;

protected:
    /// Puts Refresh on the event manager's list under this type, until the screen is next deactivated.
    void JoinRefreshList(UIPanelType type);

    /// What the animations scale or move.
    Node* Content = nullptr;
    CanvasGroup* canvasGroup = nullptr;

private:
    void OnEnable() final;
    void Start() final { OnOpenUI(); }
    void OnDisable() final;

    void PlayOpening();
    Tween PlayClosing();
    void FinishClosing();

    Tween animation;
    bool closing = false;
    std::vector<Action> afterClosing;
    std::optional<UIPanelType> listedAs;

public:
    // Kept so that the base has all of its fields; nothing in the game reads these.
    /// In arena/, where a board is known.
    static RankInfoList& lis();
    static int& duishou();
    static int& id();
    static std::vector<Json>& duishouInfo();
};

}  // namespace tilewyrm
