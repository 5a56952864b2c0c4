/*
 * Keeps the scene's tree: ownership of children, activity, destruction and the placement of
 * rectangles within one another. A change of parent, active flag or life goes through
 * RefreshActivity, which first updates the flags from the node down and then lets the touched
 * components wake, enable or disable. Destroyed nodes are marked and stay in memory until the
 * scene frees them. Sizes and transforms are worked out from the parents on demand, and visible
 * changes raise the scene's revision.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <boost/core/demangle.hpp>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/scene/Scene.h"

namespace tilewyrm {

Node::Node(Scene& scene, Node* parent, std::string name)
    : scene(scene), parent(parent), name(std::move(name)), activeInHierarchy(!parent || parent->activeInHierarchy) {
    if (parent && parent->IsDestroyed()) MarkDestroyed();
}

Node::~Node() = default;

// The root's name is left out, except in its own path.
std::string Node::Path() const {
    return parent && parent->parent ? parent->Path() + "/" + name : name;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> living;
    for (const auto& child : children) {
        if (!child->IsDestroyed()) living.push_back(child.get());
    }
    return living;
}

Node& Node::CreateChild(std::string childName) {
    return *children.emplace_back(new Node(scene, this, std::move(childName)));
}

void Node::SetParent(Node& newParent, bool keepWorldPlacement) {
    if (IsDestroyed() || &newParent == parent) return;
    if (newParent.IsWithin(*this)) throw Error("{} cannot move below itself", Path());
    if (newParent.IsDestroyed()) {
        Destroy();
        return;
    }

    // Taken before the move, since both depend on the old parent.
    const Transform world = LocalToWorld();
    const Vec2 size = Size();
    newParent.children.push_back(Detach());
    parent = &newParent;
    if (keepWorldPlacement) {
        const Transform local = newParent.LocalToWorld().Inverse() * world;
        // Lengths carry no sign, so a mirror goes into the x scale and the angle is read from the
        // y axis. A y axis scaled to nothing has no angle, and the old rotation stands.
        const float mirror = local.Determinant() < 0 ? -1 : 1;
        SetSize(size);
        SetLocalPosition(local.origin);
        SetRotation(local.y == Vec2(0) ? rotation : glm::degrees(std::atan2(-local.y.x, local.y.y)));
        SetPassingScale({mirror * Length(local.x), Length(local.y)}, passingDetail);
    }
    RefreshActivity();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    auto self = Detach();
    // Detach has already lowered the count: of three children two are left, so an index of 3 or 5
    // clamps to 2, the last place.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

void Node::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->ChildCount());
}

// Hands over ownership but leaves the parent pointer as it was; the caller puts the node back,
// points it to a new parent or clears it.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent->children.erase(place);
    Invalidate();
    return self;
}

Node* Node::Find(std::string_view path) const {
    if (path.starts_with('/')) return scene.Root().Find(path.substr(1));
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);

    Node* next = nullptr;
    if (step.empty() || step == ".") {
        next = const_cast<Node*>(this);
    } else if (step == "..") {
        next = parent;
    } else {
        // A screen that has just removed itself may still look at its own widgets.
        const auto match = std::ranges::find_if(
            children, [&](const auto& child) { return child->name == step && child->IsDestroyed() == IsDestroyed(); });
        if (match != children.end()) next = match->get();
    }
    // After a trailing slash comes an empty step, which is the node itself.
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

void Node::ThrowUnbound(std::string_view path, const std::type_info& type) const {
    const std::string kind = boost::core::demangle(type.name());
    throw Error("{}: {} has no {} at \"{}\"", origin.file.empty() ? "scene" : origin.file, Path(),
                kind.substr(kind.rfind(':') + 1), path);
}

void Node::SetActive(bool value) {
    if (active == value) return;
    active = value;
    RefreshActivity();
}

void Node::Destroy() {
    if (IsDestroyed() || !parent) return;
    // Marked before the refresh, which takes the mark as its reason to deactivate.
    MarkTreeDestroyed();
    scene.hasDestroyed = true;
    RefreshActivity();
}

void Node::DestroyImmediate() {
    Destroy();
    // Besides the root, this stops a node that an OnDisable has already taken out during Destroy.
    if (!parent) return;
    scene.graveyard.push_back(Detach());
    parent = nullptr;
}

void Node::MarkTreeDestroyed() {
    MarkDestroyed();
    for (const auto& component : components) component->MarkDestroyed();
    for (const auto& child : children) child->MarkTreeDestroyed();
}

void Node::RefreshActivity() {
    // Components are gathered first, as a callback during the walk could change the children being
    // walked.
    std::vector<Component*> touched;
    UpdateActivity(touched);
    Notify(touched);
}

void Node::UpdateActivity(std::vector<Component*>& touched) {
    const bool shouldBeActive = active && !IsDestroyed() && (!parent || parent->activeInHierarchy);
    // What lies below depends on this flag, so an unchanged one ends the walk here.
    if (shouldBeActive == activeInHierarchy) return;
    activeInHierarchy = shouldBeActive;
    // Invalidate would miss a node that has just become inactive.
    ++scene.revision;
    for (const auto& component : components) touched.push_back(component.get());
    for (const auto& child : children) child->UpdateActivity(touched);
}

void Node::Notify(const std::vector<Component*>& touched) {
    // Both calls look at the state anew, so a node switched off by an earlier callback is not
    // enabled after all.
    for (Component* component : touched) component->WakeIfDue();
    for (Component* component : touched) component->Synchronise();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    attached.node = this;
    if (IsDestroyed()) attached.MarkDestroyed();
    Invalidate();
    // Comes last because its callbacks need the node to be set. The reference holds even if they
    // add components and the vector moves its pointers.
    attached.Synchronise();
    return attached;
}

Vec2 Node::AnchorSpan() const {
    // Anchors from 0 to 1 in a parent 400 wide span 400. Equal anchors skip the parent's size,
    // which may ask its own parent in turn.
    return parent && anchors.min != anchors.max ? parent->Size() * anchors.Size() : Vec2(0);
}

Vec2 Node::AnchorPoint() const {
    if (!parent) return Vec2(0);
    // Anchors at the upper right corner of a 400 by 200 parent with a central pivot give (0.5,
    // 0.5), hence (200, 100).
    const Vec2 fromPivot = anchors.At(pivot) - parent->pivot;
    return fromPivot == Vec2(0) ? fromPivot : fromPivot * parent->Size();
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    // A pivot of 0.25 in a width of 100 gives -25 to 75.
    return {-pivot * size, (1.f - pivot) * size};
}

void Node::SetPosition(Vec2 world) {
    SetLocalPosition(parent ? parent->WorldToLocal(world) : world);
}

void Node::SetPassingScale(Vec2 value, float detail) {
    Change(scale, value);
    Change(passingDetail, detail);
}

Transform Node::LocalToWorld() const {
    // Walks up to the root on each call; nothing is cached, so a moved parent shows at once.
    return parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

void Node::Invalidate() const {
    if (activeInHierarchy) ++scene.revision;
}

}  // namespace tilewyrm
