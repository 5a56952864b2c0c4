/*
 * Builds panels from layouts under one of three canvases and tracks them in PanelList, one node
 * for a type. Loading looks there first, so a closed panel is reopened rather than rebuilt;
 * removal takes the entry out and destroys the node. Toasts and panels built by the three-argument
 * LoadPanel bypass the list, so RemoveAllPanel does not touch them.
 */
#include "framework/panels/UIController.h"

#include "engine/core/Engine.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TweenAnimation.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/FontText.h"
#include "framework/util/Utility.h"

namespace tilewyrm {
namespace {

Node& CanvasNamed(std::string_view name) {
    return *Scene::Instance().Root().Bind<Node>(name);
}

}  // namespace

UIController& UIController::Instance() {
    return Engine::Service<UIController>();
}

Node& UIController::CanvasMian() {
    return CanvasNamed("MainCanvas");
}

Node& UIController::UICanvas() {
    return CanvasNamed("UICanvas");
}

Node& UIController::UITipsCanvas() {
    return CanvasNamed("TipsCanvas");
}

// Null for a type without an entry and also for an entry whose reference is empty; LoadPanel then
// builds the panel anew and overwrites the entry.
Node* UIController::Panel(UIPanelType type) const {
    const auto panel = PanelList.find(type);
    return panel == PanelList.end() ? nullptr : panel->second.Get();
}

void UIController::LoadPanel(UIPanelType type, Node* trf) {
    if (Node* panel = Panel(type)) {
        ActivePanel(type, true);
        panel->SetAsLastSibling();
        return;
    }
    Node& built = LoadPanel(type, false, trf);
    PanelList[type] = built;
}

void UIController::LoadPanel(UIPanelType type, UIType uiType) {
    switch (uiType) {
        case UIType::Main: return LoadPanel(type, &CanvasMian());
        case UIType::Pop: return LoadPanel(type, &UICanvas());
        case UIType::Tips: return LoadPanel(type, &UITipsCanvas());
    }
}

Node& UIController::LoadPanel(UIPanelType type, bool, Node* trf) {
    return Layout::Instantiate(fmt::format("UIPrefab/{}", NameOf(type)), trf ? *trf : UICanvas());
}

void UIController::RemovePanel(UIPanelType type) {
    // The node is fetched before its entry goes, and destroyed after, so that a lookup made during
    // the destruction no longer finds the panel.
    Node* panel = Panel(type);
    PanelList.erase(type);
    if (panel) panel->Destroy();
}

void UIController::RemoveAllPanel(bool) {
    // A copy is walked because RemovePanel erases from PanelList, which would invalidate the
    // loop's iterator.
    const auto loaded = PanelList;
    for (const auto& [type, panel] : loaded) {
        if (type != UIPanelType::UIMain) RemovePanel(type);
    }
}

void UIController::ActivePanel(UIPanelType type) {
    if (const Node* panel = Panel(type)) ActivePanel(type, !panel->IsActiveSelf());
}

void UIController::ActivePanel(UIPanelType type, bool isActive) {
    // Showing goes through Open, which settles a close still under way. Hiding sets the node
    // inactive directly, without the close animation.
    if (auto* screen = GetUI<UIBase>(type); screen && isActive) {
        screen->Open();
    } else if (Node* panel = Panel(type)) {
        panel->SetActive(isActive);
    }
}

void UIController::UITips(std::string tips) {
    Layout::Instantiate("UIPrefab/FontText", UITipsCanvas()).Bind<FontText>(".")->SetInfo(std::move(tips));
}

void UIController::SavaLocalData() {
    const int64_t now = Utility::GetDateTimeNow();
    if (lastSaveTime == 0) lastSaveTime = now;
    // With a first call at 1000, a call at 1001 saves nothing and one at 1002 saves and moves the
    // mark to 1002.
    if (now - lastSaveTime <= 1) return;
    lastSaveTime = now;
    GameManager::instance().SavaData();
}

void UIController::UIAniMationFromTween_Close(TweenAnimation& ani, UIPanelType type) {
    constexpr float kShrinkSeconds = 0.2f;
    ani.kind = TweenKind::Scale;
    ani.duration = kShrinkSeconds;
    ani.to = Vec2(0);
    ani.from = false;
    // Connected before the restart, so that the removal is in place when the shrinking ends.
    ani.completed.Connect([this, type] { RemovePanel(type); });
    ani.Restart();
}

void Toast(int textId) {
    UIController::Instance().UITips(Utility::GetLanguage(textId));
}

void ReturnToHub() {
    auto& ui = UIController::Instance();
    // The hub survives this, so the next call brings the existing one forward and builds a hub
    // only when none is loaded.
    ui.RemoveAllPanel();
    ui.LoadPanel(UIPanelType::UIMain, UIType::Main);
}

}  // namespace tilewyrm
