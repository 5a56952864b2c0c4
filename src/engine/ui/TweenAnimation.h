#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tilewyrm {

enum class TweenKind { Move, Scale, Rotate, Fade };
BOOST_DESCRIBE_ENUM(TweenKind, Move, Scale, Rotate, Fade)

/// A tween of its own node that the layout describes. It stops while the node is hidden.
class TweenAnimation final : public Component {
public:
    /// Plays from the beginning with the present settings.
    void Restart();
    /// Stops where it is.
    void Stop() const { tween.Kill(); }

    void Load(const Props& props) override;

    TweenKind kind = TweenKind::Scale;
    /// A move goes by this much; a rotation or a fade takes x alone.
    Vec2 to{1};
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    bool yoyo = false;
    /// Starts at `to` and ends at rest.
    bool from = false;
    bool autoPlay = true;

    Signal<> completed;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Vec2 Read() const;
    void Write(Vec2 value) const;
    Tween TweenTo(Vec2 value) const;

    Tween tween;
    /// What the node had before this kind first played.
    std::optional<std::pair<TweenKind, Vec2>> rest;
};

}  // namespace tilewyrm
