#pragma once

#include <map>
#include <string>

#include "engine/scene/Node.h"
#include "framework/panels/UIPanelType.h"

namespace tilewyrm {

class TweenAnimation;

namespace OrbenoFW {
class Network;
}

/// The panel manager: it builds screens from their layouts, keeps one of each type, and shows toasts.
class UIController {
public:
    static UIController& Instance();

    /// The game-server client that screens use; set at start-up.
    static OrbenoFW::Network*& net() { return Instance().network; }

    static Node& CanvasMian();
    static Node& UICanvas();
    static Node& UITipsCanvas();

    /// Opens a panel under `trf`, by default on the dialog canvas. A loaded one is activated and brought to the front
    /// of the canvas it was made on. A new one has run UIInit when this returns, and runs OnOpenUI on the next frame.
    void LoadPanel(UIPanelType type, Node* trf = nullptr);
    void LoadPanel(UIPanelType type, UIType uiType);
    /// Builds a panel without registering it.
    Node& LoadPanel(UIPanelType type, bool isAddPanel, Node* trf);

    /// Opens a panel and gives its screen, for the opener to hand over its data.
    template <class T>
    T& OpenPanel(UIPanelType type, UIType uiType) {
        LoadPanel(type, uiType);
        return *Panel(type)->template Bind<T>(".");
    }

    bool IsLoaded(UIPanelType type) const { return Panel(type) != nullptr; }
    /// The screen of a loaded panel, open or closed; otherwise null.
    template <class T>
    T* GetUI(UIPanelType ui) const {
        const Node* panel = Panel(ui);
        return panel ? panel->Get<T>() : nullptr;
    }

    void RemovePanel(UIPanelType type);
    /// Removes every panel but the hub.
    void RemoveAllPanel(bool isRemover = false);
    void ActivePanel(UIPanelType type);
    void ActivePanel(UIPanelType type, bool isActive);

    /// Shows a toast.
    void UITips(std::string tips);

    /// Saves the game, unless the last such save was a second ago or less. The first call only starts the count.
    void SavaLocalData();

    /// Shrinks a panel away with its own tween animation, and then removes it.
    void UIAniMationFromTween_Close(TweenAnimation& ani, UIPanelType type);

    /// The loaded panels. A closed one stays here until it is removed.
    std::map<UIPanelType, Ref<Node>> PanelList;

private:
    Node* Panel(UIPanelType type) const;

    OrbenoFW::Network* network = nullptr;
    int64_t lastSaveTime = 0;
};

/// Shows a toast with a text of the Language table.
void Toast(int textId);
/// Removes every other panel and shows the hub.
void ReturnToHub();

}  // namespace tilewyrm
