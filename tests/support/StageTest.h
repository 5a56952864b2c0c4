#pragma once

#include "engine/input/Pointer.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace tilewyrm {

/// A bare engine on which a test lays out a few nodes of its own and points at them.
class StageTest : public EngineTest {
protected:
    static Node& Build(std::string_view json) {
        return Layout::InstantiateText(json, "test.json", Scene::Instance().Root());
    }

    void Click(Vec2 world) { Drag(world, world); }
    void Click(const Node& node) { Click(node.WorldRect().Centre()); }

    /// Presses, moves and releases, with a frame after each.
    void Drag(Vec2 from, Vec2 to) {
        auto& pointer = Pointer::Instance();
        pointer.MoveTo(from);
        pointer.Press();
        Frames(1);
        pointer.MoveTo(to);
        Frames(1);
        pointer.Release();
        Frames(1);
    }
};

}  // namespace tilewyrm
