#pragma once

#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Text;
class TweenAnimation;

/// A toast: a line that floats up, fades, and destroys itself. Any number may stand at once.
class FontText final : public UIBase {
public:
    void SetInfo(std::string st);

private:
    void OnCreateUI() override;
    void OnOpenUI() override;

    Text* m_FontText = nullptr;

    // Kept so that the toast has all of its fields; nothing in the game reads these.
    /// Null, as the toast's layout carries no tween of its own.
    TweenAnimation* doAni = nullptr;
    std::string stinfo;
};

}  // namespace tilewyrm
