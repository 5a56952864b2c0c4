/*
 * Keeps the node tree and runs the frame's phases over it: start and update, late update, and the
 * freeing of destroyed nodes. Both update phases work from `walk`, a flat list of raw component
 * pointers that is rebuilt only once `revision` has moved. FreeDestroyed works in rounds, because
 * the callbacks it makes can produce more to free.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Screen.h"

namespace tilewyrm {

Scene::Scene() : root(new Node(*this, nullptr, "")) {
    root->SetSize(Screen::kDesignSize);
}

Scene& Scene::Instance() {
    return Engine::Service<Scene>();
}

// Searches breadth first by trying the whole path at each queued node, so a match nearer the top
// wins. The loop goes by index because the queue grows, and may reallocate, while it is read.
Node* Scene::Find(std::string_view path) const {
    std::vector<const Node*> queue{root.get()};
    for (size_t i = 0; i < queue.size(); ++i) {
        if (Node* found = queue[i]->Find(path)) return found;
        for (const Node* child : queue[i]->Children()) queue.push_back(child);
    }
    return nullptr;
}

void Scene::Load(std::string_view name) {
    for (Node* top : root->Children()) {
        if (!top->persistent) top->Destroy();
    }
    // Has to follow the loop above, which would otherwise destroy the new top nodes as well.
    Layout::InstantiateChildren(fmt::format("Scenes/{}", name), *root);
}

void Scene::RefreshWalk() {
    // Stores the current revision and compares the previous one in a single step. The two start as
    // 0 and 1, so the first call always builds the list.
    if (std::exchange(walkRevision, revision) == revision) return;
    walk.clear();
    ListRunning(*root);
}

void Scene::ListRunning(const Node& node) {
    for (const auto& component : node.components) {
        if (component->running) walk.push_back(component.get());
    }
    // A node's own components come before those of its children, and an inactive child cuts off
    // everything below it.
    for (const auto& child : node.children) {
        if (child->activeInHierarchy) ListRunning(*child);
    }
}

void Scene::StartAndUpdate() {
    RefreshWalk();
    for (Component* component : walk) {
        // The list is a snapshot, so `running` is read again: an earlier Start may have stopped
        // this component.
        if (!component->running || component->started) continue;
        // Set before the call, so Start is not repeated however it ends.
        component->started = true;
        Guarded([component] { component->Start(); });
    }
    // A second pass, so that the Starts of the first are over before any Update. A component that
    // was skipped above and set running by a later Start has not started, and waits for another
    // frame.
    for (Component* component : walk) {
        if (component->running && component->started) Guarded([component] { component->Update(); });
    }
}

void Scene::LateUpdate() {
    RefreshWalk();
    for (Component* component : walk) {
        if (component->running) Guarded([component] { component->LateUpdate(); });
    }
}

void Scene::FreeDestroyed() {
    // OnDestroy may destroy further nodes.
    std::vector<std::unique_ptr<Node>> buried;
    while (hasDestroyed || !graveyard.empty()) {
        // The flag is cleared before the tree is searched, so a mark made from here on leads to
        // another round.
        if (std::exchange(hasDestroyed, false)) Bury(*root);
        // Moving the list out lets OnDestroy add to `graveyard` without disturbing this loop.
        // `buried` owns the nodes until the function returns, so memory is released only after the
        // last OnDestroy.
        for (auto& node : std::exchange(graveyard, {})) CallOnDestroy(*buried.emplace_back(std::move(node)));
    }
}

void Scene::Bury(Node& node) {
    for (int i = 0; i < node.ChildCount();) {
        Node& child = node.Child(i);
        if (child.IsDestroyed()) {
            // `i` stays put because the child leaves the list here and its next sibling moves into
            // the same index. With a destroyed A before B, B is looked at next, also at 0.
            child.DestroyImmediate();
        } else {
            Bury(child);
            ++i;
        }
    }
}

void Scene::CallOnDestroy(const Node& node) {
    for (size_t i = 0; i < node.components.size(); ++i) {
        Component& component = *node.components[i];
        if (component.awake) Guarded([&] { component.OnDestroy(); });
    }
    for (int i = 0; i < node.ChildCount(); ++i) CallOnDestroy(node.Child(i));
}

void Scene::Clear() {
    // Weak handles must turn empty before the memory behind them goes.
    for (const auto& top : root->children) top->MarkTreeDestroyed();
    graveyard.clear();
    // Empties the root's list first; the nodes are then freed with the discarded result, so
    // nothing reached through the root during that time is half destroyed.
    std::exchange(root->children, {});
    // Makes the next RefreshWalk drop its pointers to the freed components.
    ++revision;
}

}  // namespace tilewyrm
