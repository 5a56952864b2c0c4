#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"

namespace tilewyrm {

/// A top node that covers the stage, scaled so that what is laid out for its reference size fits.
class Canvas final : public Component {
public:
    /// 0 fits the reference's width to the stage, 1 its height. Without a match the whole reference fits.
    std::optional<float> Match() const { return match; }
    void SetMatch(float value);

    void Load(const Props& props) override;

private:
    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();

    Vec2 reference = Screen::kDesignSize;
    std::optional<float> match;
};

}  // namespace tilewyrm
