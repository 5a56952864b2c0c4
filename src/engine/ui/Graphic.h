#pragma once

#include "engine/core/Color.h"
#include "engine/input/PointerListener.h"

namespace tilewyrm {

/// A component that paints its node's rectangle in a colour.
class Graphic : public Component, public PointerFilter {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { Change(color, value); }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    bool BlocksPointer() const override { return blocks; }

    void Load(const Props& props) override;

private:
    Color color;
    bool blocks = false;
};

}  // namespace tilewyrm
