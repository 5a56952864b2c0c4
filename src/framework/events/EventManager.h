#pragma once

#include <map>
#include <string>

#include "engine/ui/EventTrigger.h"
#include "framework/events/Delegate.h"
#include "framework/events/EventName.h"
#include "framework/panels/UIPanelType.h"

namespace tilewyrm {

/// The game's message hub: named events, the queues that carry work to the main thread, and the refresh of all panels.
/// The component drains the queues, a little each frame.
class EventManager final : public Component {
public:
    using Callback = Action;
    using PointerCallback = std::function<void(const PointerEvent&)>;

    // Named events. Main thread only.

    /// `AddEvent(EventName::OnPlayerDataChange, {this, &UIMain::ChangeCoin})`. A listener added twice is called twice;
    /// one whose component has been destroyed is passed over.
    static void AddEvent(const std::string& eventName, Delegate callback) { CommonAdd(eventName, std::move(callback)); }
    static void RemoveEvent(const std::string& eventName, const Delegate& callback) {
        CommonRemove(eventName, callback);
    }
    static void RemoveAllEvents();

    /// Calls the listeners in the order they were added. It throws when one of them fails or changes that list.
    template <class... Args>
    static void DispatchEvent(const std::string& eventName, const Args&... args) {
        Walk(eventName, [&](const Delegate& listener) { listener(args...); });
    }
    /// Always throws: a value whose type is hidden cannot be matched with a listener's parameter.
    [[noreturn]] static void DispatchEvent(const std::string& eventName, const std::any& value);

    // The queues. Any thread may add to them.

    /// One of these runs each frame. This is how the SDK's reports reach the game.
    static void AddCallBack(Action ac);
    /// Up to five of these are dispatched each frame.
    static void MainThreadDispatchEvent(std::string eventName);
    /// Up to five of these run each frame.
    static void Dispatch(Callback callback);
    static void MainThreadCall();

    /// Refreshes every loaded panel, open or closed.
    static void SendMsg();
    /// The refresh actions of the screens that are showing.
    static std::map<UIPanelType, Action>& uiRefreshList();

    static void AddDownEvent(EventTrigger& iTem, PointerCallback callBack);
    static void AddPointerUpEvent(EventTrigger& iTem, PointerCallback callBack);
    static void AddPointerExitEvent(EventTrigger& iTem, PointerCallback callBack);
    static void AddDragEvent(EventTrigger& iTem, PointerCallback callBack);

    /// The selection marks of dress items.
    static std::vector<Ref<Node>>& DressItemBtn();
    /// Shows this mark and hides the others.
    static void ItemSeLect(const Node& trf);

private:
    void Awake() override;
    void Update() override;

    static void CommonAdd(const std::string& eventName, Delegate callback);
    static void CommonRemove(const std::string& eventName, const Delegate& callback);
    static void Walk(const std::string& eventName, const std::function<void(const Delegate&)>& call);

public:
    // Kept so that the event manager has all of its fields; nothing in the game reads this.
    /// Toggles, each with a flag.
    static std::vector<std::pair<Ref<Node>, bool>>& RetrievalToggle();
};

}  // namespace tilewyrm
