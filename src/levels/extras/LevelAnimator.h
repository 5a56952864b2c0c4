#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace tilewyrm {

class Image;

/// Lets an ornament fall into view every quarter of a minute, taking five templates in turn.
class LevelAnimator final : public Component {
public:
    /// Key: `listIma`, the templates.
    void Load(const Props& props) override;

private:
    void Start() override;
    void ItemAni();

    std::vector<Image*> listIma;
    int index = 0;
};

}  // namespace tilewyrm
