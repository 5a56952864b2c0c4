#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/AnimationPlayer.h"

namespace tilewyrm {

/// Draws a skeleton as it is posed, with its origin at the node's pivot.
class FigureRenderer : public Component {
public:
    /// Null when the layout names none.
    Skeleton* GetSkeleton() { return skeleton ? &*skeleton : nullptr; }
    /// Throws when there is no such skin.
    void SetSkin(std::string_view name);

    void Load(const Props& props) override;
    void Draw(Painter& painter, const DrawState& state) override;

protected:
    void LateUpdate() override;
    Skeleton& RequiredSkeleton();

private:
    std::optional<Skeleton> skeleton;
    /// Anyone may change the skeleton, so changes are found by looking rather than being reported.
    uint64_t fingerprint = 0;
};

/// A figure that plays its animations while it is shown.
class AnimatedFigure : public FigureRenderer {
public:
    AnimationPlayer& Animations();

    void Load(const Props& props) override;

protected:
    void Update() override;

private:
    std::optional<AnimationPlayer> player;
};

/// An animated figure among widgets, which has a colour as they do.
class UIFigure final : public AnimatedFigure {
public:
    void Load(const Props& props) override;
    void Draw(Painter& painter, const DrawState& state) override;

private:
    Color color;
};

}  // namespace tilewyrm
