#pragma once

#include "engine/layout/Props.h"

namespace tilewyrm {

/// Says how many seconds an effect is meant to last. Removing it is left to whoever made it.
class SelfDestruct final : public Component {
public:
    void Load(const Props& props) override { selfdestruct_in = props.Number("selfdestruct_in", selfdestruct_in); }

    float selfdestruct_in = 4;
};

}  // namespace tilewyrm
