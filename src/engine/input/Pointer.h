#pragma once

#include "engine/input/PointerListener.h"

namespace tilewyrm {

/// The mouse or the first finger. It turns presses and moves into events for the nodes under it.
class Pointer {
public:
    static Pointer& Instance();

    /// The topmost node that takes the pointer at a world point, or null.
    static Node* NodeAt(Vec2 world);
    /// The node whose listeners would hear a press on `hit`, or null.
    static Node* PressTarget(Node* hit);

    Vec2 Position() const { return event.position; }
    bool IsDown() const { return down; }

    void MoveTo(Vec2 world);
    void Press();
    void Release();
    void Scroll(Vec2 notches);
    /// The finger is lifted or the mouse has left the window: the pointer is over nothing.
    void Leave();

    /// Before a press is delivered, with the node that was hit or null.
    Signal<Node*> pressing;

private:
    using Callback = void (PointerListener::*)(const PointerEvent&);

    void Send(const Ref<Node>& node, Callback callback) const;
    void Hover(Node* hit);
    void Drag();

    PointerEvent event;
    bool down = false;
    bool dragging = false;
    Ref<Node> pressed;
    Ref<Node> dragged;
    /// The node under the pointer and those above it.
    std::vector<Ref<Node>> hovered;
};

}  // namespace tilewyrm
