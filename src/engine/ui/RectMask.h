#pragma once

#include "engine/graphics/DrawState.h"
#include "engine/input/PointerListener.h"

namespace tilewyrm {

/// Cuts off, for the eye and the pointer, whatever lies outside its node's rectangle.
class RectMask : public Component, public PointerFilter {
public:
    void Style(DrawState& state) const override {
        state.clip = state.clip.Intersection(state.transform.Apply(GetNode().LocalRect()));
    }

    bool LetsPointerIn(Vec2 point) const override { return GetNode().LocalRect().Contains(point); }
};

}  // namespace tilewyrm
