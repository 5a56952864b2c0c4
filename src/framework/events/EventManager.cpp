/*
 * Keeps all messaging state in one Bus service, which the static methods share. Named events go
 * through Walk, which calls the listeners directly on the caller's thread. Work from other threads
 * goes into locked queues instead, and Update drains them in limited portions each frame: one
 * action from callbackList, then a few event names and callbacks through MainThreadCall.
 */
#include "framework/events/EventManager.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/panels/UIBase.h"
#include "framework/panels/UIController.h"

namespace tilewyrm {
namespace {

constexpr int kQueuedPerFrame = 5;

// A first-in, first-out queue that holds its lock only while an item goes in or out. A taken
// callback therefore runs unlocked and may add to the same queue without a deadlock.
template <class T>
class LockedQueue {
public:
    void Add(T item) {
        const std::scoped_lock lock(mutex);
        items.push_back(std::move(item));
    }

    std::optional<T> Take() {
        const std::scoped_lock lock(mutex);
        if (items.empty()) return std::nullopt;
        T oldest = std::move(items.front());
        items.pop_front();
        return oldest;
    }

private:
    std::mutex mutex;
    std::deque<T> items;
};

// The counter rises with each addition and removal, so Walk notices even a swap that leaves the
// list's length unchanged.
struct Listeners {
    std::vector<Delegate> list;
    int changes = 0;
};

// Only the three queues have locks; the maps and vectors must stay on the main thread.
struct Bus {
    std::map<std::string, std::shared_ptr<Listeners>> events;
    LockedQueue<Action> callbackList;
    LockedQueue<std::string> calllist;
    LockedQueue<EventManager::Callback> MainThreadCallList;
    std::map<UIPanelType, Action> uiRefreshList;
    std::vector<Ref<Node>> DressItemBtn;
    std::vector<std::pair<Ref<Node>, bool>> RetrievalToggle;
};

Bus& TheBus() {
    return Engine::Service<Bus>();
}

}  // namespace

void EventManager::CommonAdd(const std::string& eventName, Delegate callback) {
    auto& listeners = TheBus().events[eventName];
    if (!listeners) listeners = std::make_shared<Listeners>();
    // Orphans are dropped when the same event gains a listener; until then Walk skips them.
    std::erase_if(listeners->list, [](const Delegate& listener) { return listener.IsOrphan(); });
    listeners->list.push_back(std::move(callback));
    ++listeners->changes;
}

void EventManager::CommonRemove(const std::string& eventName, const Delegate& callback) {
    auto& events = TheBus().events;
    const auto event = events.find(eventName);
    if (event == events.end()) return;
    auto& [list, changes] = *event->second;
    // Finds the first equal listener only, so one that was added twice must be removed twice.
    const auto listener = std::ranges::find(list, callback);
    if (listener == list.end()) return;
    list.erase(listener);
    ++changes;
    // Must come last, since erasing the event can free the list that `list` and `changes` refer
    // to.
    if (list.empty()) events.erase(event);
}

void EventManager::RemoveAllEvents() {
    TheBus().events.clear();
}

void EventManager::DispatchEvent(const std::string& eventName, const std::any& /*value*/) {
    throw Error("dispatching {} with an untyped value is not implemented", eventName);
}

// Goes through a copy of the list, while `live` keeps the original alive even if a listener
// removes the last entry. The counters are compared after each listener: if it was 3 at the start
// and a listener removes one, it becomes 4 and the walk throws before calling the next.
void EventManager::Walk(const std::string& eventName, const std::function<void(const Delegate&)>& call) {
    const auto event = TheBus().events.find(eventName);
    if (event == TheBus().events.end()) return;
    const std::shared_ptr<const Listeners> live = event->second;
    const Listeners atStart = *live;
    for (const Delegate& listener : atStart.list) {
        if (!listener.IsOrphan()) call(listener);
        if (live->changes != atStart.changes) throw Error("the listeners of {} changed during its dispatch", eventName);
    }
}

void EventManager::AddCallBack(Action ac) {
    TheBus().callbackList.Add(std::move(ac));
}

void EventManager::MainThreadDispatchEvent(std::string eventName) {
    TheBus().calllist.Add(std::move(eventName));
}

void EventManager::Dispatch(Callback callback) {
    TheBus().MainThreadCallList.Add(std::move(callback));
}

void EventManager::Awake() {
    GetNode().KeepAcrossScenes();
}

void EventManager::Update() {
    // An empty function uses up the frame's turn but is not called.
    if (const auto action = TheBus().callbackList.Take(); action && *action) (*action)();
    MainThreadCall();
}

void EventManager::MainThreadCall() {
    for (int i = 0; i < kQueuedPerFrame; ++i) {
        const auto eventName = TheBus().calllist.Take();
        if (!eventName) break;
        Log::Info("执行主线程事件：" + *eventName);
        // Passes no arguments, so listeners of queued events must take no parameters, or the
        // delegate throws.
        DispatchEvent(*eventName);
    }
    // The limit also ends the loop when a callback queues another. Twelve waiting callbacks take
    // three calls: 5, 5 and 2.
    for (int i = 0; i < kQueuedPerFrame; ++i) {
        const auto callback = TheBus().MainThreadCallList.Take();
        if (!callback) break;
        if (*callback) (*callback)();
    }
}

void EventManager::SendMsg() {
    // A copy, so that a Refresh that opens or removes panels does not disturb the loop.
    const auto panels = UIController::Instance().PanelList;
    for (const auto& [type, panel] : panels) {
        if (auto* screen = panel ? panel->Get<UIBase>() : nullptr) screen->Refresh();
    }
}

std::map<UIPanelType, Action>& EventManager::uiRefreshList() {
    return TheBus().uiRefreshList;
}

void EventManager::AddDownEvent(EventTrigger& iTem, PointerCallback callBack) {
    iTem.pointerDown.Connect(std::move(callBack));
}

void EventManager::AddPointerUpEvent(EventTrigger& iTem, PointerCallback callBack) {
    iTem.pointerUp.Connect(std::move(callBack));
}

void EventManager::AddPointerExitEvent(EventTrigger& iTem, PointerCallback callBack) {
    iTem.pointerExit.Connect(std::move(callBack));
}

void EventManager::AddDragEvent(EventTrigger& iTem, PointerCallback callBack) {
    iTem.Dragged().Connect(std::move(callBack));
}

std::vector<Ref<Node>>& EventManager::DressItemBtn() {
    return TheBus().DressItemBtn;
}

void EventManager::ItemSeLect(const Node& trf) {
    // Marks are compared by address, so a node that is not in the list hides them all. Destroyed
    // marks are skipped.
    for (const auto& mark : DressItemBtn()) {
        if (mark) mark->SetActive(mark.Get() == &trf);
    }
}

std::vector<std::pair<Ref<Node>, bool>>& EventManager::RetrievalToggle() {
    return TheBus().RetrievalToggle;
}

}  // namespace tilewyrm
