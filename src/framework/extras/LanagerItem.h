#pragma once

#include "engine/scene/Component.h"

namespace tilewyrm {

class Button;
class Text;

/// A button that chooses a language. Its node's name is the language's `LanguageType` number; a button for a language
/// that is not offered hides itself.
class LanagerItem final : public Component {
public:
    /// Makes this the player's language. The next save keeps it.
    void UseSelectItme();

private:
    void Awake() override;
    void Start() override;
    /// -1 when the name is not a number.
    int LanguageNumber() const;

    Text* lanagueText = nullptr;
    Button* lanagerItem = nullptr;
};

}  // namespace tilewyrm
