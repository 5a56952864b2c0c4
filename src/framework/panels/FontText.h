#pragma once

#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Text;

/// A toast: a line that floats up, fades, and destroys itself. Any number may stand at once.
class FontText final : public UIBase {
public:
    void SetInfo(std::string st);

private:
    void OnCreateUI() override;
    void OnOpenUI() override;

    Text* m_FontText = nullptr;
};

}  // namespace tilewyrm
