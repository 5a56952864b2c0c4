#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/JsonFwd.h"
#include "engine/scene/Component.h"

namespace tilewyrm {

class Scene;

/// One object of the scene: a named rectangle in a tree, carrying components. Its parent owns it.
///
/// Local space has its origin at the node's pivot. World space is the stage in design units, with the origin at its
/// centre. In both, y points up.
class Node final : public Object {
public:
    /// Where a node came from, for copies and error messages. Empty for a node made by code.
    struct Origin {
        std::string_view file;
        const Json* description = nullptr;
    };

    ~Node() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the top of the scene down to this node.
    std::string Path() const;
    const Origin& GetOrigin() const { return origin; }

    // The tree.

    /// Null for the scene's root.
    Node* Parent() const { return parent; }
    /// A snapshot, so the tree may change during a walk over it. Destroyed nodes are left out.
    std::vector<Node*> Children() const;
    /// Destroyed children keep their places until the end of the frame.
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(index); }
    Node& CreateChild(std::string childName);
    void SetParent(Node& newParent, bool keepWorldPlacement = true);
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Node& ancestor) const;

    int SiblingIndex() const;
    /// An index past the end means last, which is drawn on top.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// The node at a path such as "bg/btnOk", "../other", "." or "/MainCanvas", active or not; null when there is none.
    Node* Find(std::string_view path) const;
    /// The component T (or, for Node, the node) at a path; throws an Error that names the layout and the path.
    template <class T>
    T* Bind(std::string_view path) const;

    // Life.

    bool IsActiveSelf() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    /// Disables the node and all below it now, and frees them at the end of the frame.
    void Destroy();
    /// As Destroy, and takes the node out of its parent at once.
    void DestroyImmediate();
    /// Lets a top node survive Scene::Load.
    void KeepAcrossScenes() { persistent = true; }

    // Components.

    /// The component wakes and is enabled inside this call when the node is active.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component that is a T, or null.
    template <class T>
    T* Get() const;
    template <class T>
    T* GetInParents() const;
    /// Every T on this node and below it, active or not, in drawing order.
    template <class T>
    std::vector<T*> GetAllInChildren() const;
    template <class T>
    T* GetInChildren() const;

    // Placement.

    /// The corners of the parent that the node hangs from, as fractions. Unequal corners stretch it with the parent.
    const Rect& Anchors() const { return anchors; }
    void SetAnchors(const Rect& value) { Change(anchors, value); }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { Change(pivot, value); }
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value) { Change(anchoredPosition, value); }
    /// What the node's size adds to the span of its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value) { Change(sizeDelta, value); }
    Vec2 Size() const { return sizeDelta + AnchorSpan(); }
    void SetSize(Vec2 value) { SetSizeDelta(value - AnchorSpan()); }
    /// The node's rectangle in its own space.
    Rect LocalRect() const;
    Rect WorldRect() const { return LocalToWorld().Apply(LocalRect()); }

    /// The pivot in the parent's space.
    Vec2 LocalPosition() const { return anchoredPosition + AnchorPoint(); }
    void SetLocalPosition(Vec2 value) { SetAnchoredPosition(value - AnchorPoint()); }
    /// The pivot in world space.
    Vec2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec2 world);
    /// Degrees anticlockwise.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { Change(rotation, degrees); }
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value) { SetPassingScale(value, 0); }
    void SetScale(float value) { SetScale(Vec2(value)); }
    /// A scale on the way to another. Art keeps the sharpness of `detail` instead of being rasterised every frame.
    void SetPassingScale(Vec2 value, float detail);
    /// The scale that art at and below this node is rasterised for.
    Vec2 DetailScale() const { return passingDetail > 0 ? Vec2(passingDetail) : glm::abs(scale); }

    Transform LocalToParent() const { return Transform::From(LocalPosition(), rotation, scale); }
    Transform LocalToWorld() const;
    Vec2 WorldToLocal(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

    /// Says that the picture has changed.
    void Invalidate() const;

private:
    friend class LayoutBuilder;
    friend class Scene;

    Node(Scene& scene, Node* parent, std::string name);

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }

    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    std::unique_ptr<Node> Detach();
    void MarkTreeDestroyed();
    /// Brings `activeInHierarchy` up to date at and below this node, and lists the components that this touches.
    void UpdateActivity(std::vector<Component*>& touched);
    static void Notify(const std::vector<Component*>& touched);
    void RefreshActivity();
    [[noreturn]] void ThrowUnbound(std::string_view path, const std::type_info& type) const;

    Scene& scene;
    Node* parent;
    std::string name;
    Origin origin;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

    bool active = true;
    bool activeInHierarchy = true;
    bool persistent = false;

    Rect anchors{Vec2(0.5f), Vec2(0.5f)};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{0};
    float rotation = 0;
    Vec2 scale{1};
    float passingDetail = 0;
};

template <class T>
T* Node::Get() const {
    for (const auto& component : components) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T* Node::GetInParents() const {
    T* own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
}

template <class T>
std::vector<T*> Node::GetAllInChildren() const {
    std::vector<T*> found;
    if (T* own = Get<T>()) found.push_back(own);
    for (const Node* child : Children()) {
        for (T* below : child->GetAllInChildren<T>()) found.push_back(below);
    }
    return found;
}

template <class T>
T* Node::GetInChildren() const {
    const auto found = GetAllInChildren<T>();
    return found.empty() ? nullptr : found.front();
}

template <class T>
T* Node::Bind(std::string_view path) const {
    if (Node* node = Find(path)) {
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else if (T* component = node->Get<T>()) {
            return component;
        }
    }
    ThrowUnbound(path, typeid(T));
}

template <class T>
T* Component::Bind(std::string_view path) const {
    return node->Bind<T>(path);
}

}  // namespace tilewyrm
