#pragma once

#include "engine/scene/Node.h"

namespace tilewyrm {

/// The tree of all nodes, and the phases of a frame that walk it.
class Scene {
public:
    Scene();
    static Scene& Instance();

    /// The parent of the top nodes. It is as large as the stage.
    Node& Root() const { return *root; }
    /// A new top node.
    Node& Create(std::string name) const { return root->CreateChild(std::move(name)); }
    /// The node whose name is the path's first step, nearest the top first, then the rest of the path below it.
    Node* Find(std::string_view path) const;

    /// Replaces every top node that is not kept across scenes by those of the layout "Scenes/NAME".
    void Load(std::string_view name);

    /// Changes whenever the picture may have changed.
    uint64_t Revision() const { return revision; }

    // Called by the engine.
    void StartAndUpdate();
    void LateUpdate();
    void FreeDestroyed();
    /// Frees every node without calling anything.
    void Clear();

private:
    friend class Node;

    /// Lists the running components in `walk`. A still frame keeps the last one's list, and so allocates nothing.
    void RefreshWalk();
    void ListRunning(const Node& node);
    void Bury(Node& node);
    static void CallOnDestroy(const Node& node);

    std::unique_ptr<Node> root;
    std::vector<std::unique_ptr<Node>> graveyard;
    std::vector<Component*> walk;
    uint64_t walkRevision = 0;
    bool hasDestroyed = false;
    uint64_t revision = 1;
};

}  // namespace tilewyrm
