#pragma once

#include "engine/scene/Node.h"

namespace tilewyrm {

class Button;

/// The developers' page for what no road of the game reaches. Each tab builds the layout of its name, from
/// UIPrefab/Gallery, afresh.
class Gallery final : public Component {
private:
    void Start() override;
    void Update() override;
    void Show(const Button& tab);

    Ref<Node> page;
    std::vector<Button*> tabs;
    Ref<Node> exhibit;
};

}  // namespace tilewyrm
