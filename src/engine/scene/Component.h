#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Timer.h"

namespace tilewyrm {

class Node;
class Painter;
class Props;
struct DrawState;

/// A behaviour or a look attached to a node. An exception that leaves one of its callbacks is logged and the frame
/// goes on. When the engine itself ends, only destructors run.
class Component : public Object {
public:
    Node& GetNode() const { return *node; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, and on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return running; }

    /// Activates or deactivates the whole node.
    void SetActive(bool active) const;

    /// The component T (or, for Node, the node) at a path from this one; throws when there is none. See Node.h.
    template <class T>
    T* Bind(std::string_view path) const;

    // These go on while the node is inactive, and die with it.
    Timer Invoke(float delay, Action action);
    Timer InvokeRepeating(float firstDelay, float period, Action action);
    /// Runs the routine up to its first wait, and the rest on later frames.
    Timer StartRoutine(Routine routine);

    /// Reads what the layout gives, active or not. The whole tree stands and the children are loaded by then.
    virtual void Load(const Props&) {}

    /// Changes how this node and those below it are drawn.
    virtual void Style(DrawState&) const {}
    virtual void Draw(Painter&, const DrawState&) {}

protected:
    /// Once, when the node is first active. All that are activated together wake before any is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first Update.
    virtual void Start() {}
    virtual void Update() {}
    /// After the frame's tweens, and also in the frame of the component's making.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// At the end of the frame in which the node was destroyed, if the component ever woke.
    virtual void OnDestroy() {}

    /// Says that the picture has changed.
    void Invalidate() const;

    /// Sets a field that the picture depends on; returns whether it changed.
    template <class T>
    bool Change(T& field, const T& value) const {
        if (field == value) return false;
        field = value;
        Invalidate();
        return true;
    }

private:
    friend class Node;
    friend class Scene;

    void WakeIfDue();
    /// Calls OnEnable or OnDisable if the node's state asks for it.
    void Synchronise();

    Node* node = nullptr;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
};

}  // namespace tilewyrm
