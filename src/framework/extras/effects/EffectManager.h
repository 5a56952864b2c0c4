#pragma once

#include "engine/physics/Physics.h"

namespace tilewyrm {

class Text;

/// A browser for effects: arrows and keys leaf through the templates, and a tap sets the current one off.
class EffectManager final : public Component {
public:
    /// Keys: `text_fx_name`, `effects` (the hidden templates) and `index_fx`.
    void Load(const Props& props) override;

private:
    void Start() override { ShowName(); }
    void Update() override;

    void OnPress();
    /// Moves on by `step` templates, and lets the arrow show it.
    void Leaf(const Node* arrow, int step);
    void SetOff(Vec2 world) const;
    void ShowName();

    Text* text_fx_name = nullptr;
    std::vector<Node*> effects;
    int index_fx = 0;
    Ray ray;
    RayHit ray_cast_hit;
};

}  // namespace tilewyrm
