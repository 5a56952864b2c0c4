#pragma once

#include "engine/scene/Component.h"

namespace tilewyrm {

class Image;
class Text;

/// Shows the effect behind a prize, once it is wanted, and never hides it again.
class EndItemAnimation final : public Component {
public:
    void SetInfo();

    /// Keys: the fields below.
    void Load(const Props& props) override;

    Node* eff = nullptr;
    /// The prize's amount and picture, for whoever fills them in.
    Text* numberText = nullptr;
    Image* showIma = nullptr;
    /// The effect is wanted.
    bool isbool = false;

private:
    void Start() override;
};

}  // namespace tilewyrm
