#pragma once

#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Text;

/// A toast: a line that floats up, fades, and destroys itself. Any number may stand at once.
class FontText final : public UIBase {
public:
    void OnCreateUI() override;
    void OnOpenUI() override;

    void SetInfo(std::string st);

private:
    Text* m_FontText = nullptr;
};

}  // namespace tilewyrm
