#pragma once

#include "engine/scene/Component.h"

namespace tilewyrm {

class Text;

/// One cell of the rank tip: an icon from the layout, and an amount.
class ItemRankReward final : public Component {
public:
    /// Shown as X12 or X0.5.
    void SetNum(double num);

    void Load(const Props& props) override;

private:
    Text* txtCount = nullptr;
};

}  // namespace tilewyrm
