#pragma once

#include <optional>

#include "engine/camera/RenderTexture.h"

namespace tilewyrm {

/// Draws its node's children, as far as they lie in its rectangle, into a texture when it is asked to. They are not
/// seen on the screen, which needs no camera.
class Camera final : public Component {
public:
    void Render() const;
    /// From world space to fractions of the picture, counted from its top left.
    Transform WorldToView() const;

    void Load(const Props& props) override;
    void Style(DrawState& state) const override;

    Ref<RenderTexture> target;
    /// What the target is cleared to first; without one, pictures add up.
    std::optional<Color> background;

private:
    Transform LocalToView() const;
};

}  // namespace tilewyrm
