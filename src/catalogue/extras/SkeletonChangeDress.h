#pragma once

#include "engine/skeleton/Figure.h"

namespace tilewyrm {

/// Dresses a figure in the shirt "P.9.10" of an atlas.
class SkeletonChangeDress final : public Component {
public:
    /// The new shirt takes the place and the kind of the old one, if there is one.
    void IsCanPlay();

    void Load(const Props& props) override;

    Ref<AnimatedFigure> targetSkeleton;
    SpriteAtlas assetAtlas;

private:
    void Start() override { IsCanPlay(); }
};

}  // namespace tilewyrm
