#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "standin/sdk/SdkPrompt.h"

namespace tilewyrm {

/// Stands where a phone would show an ad, the store's payment sheet or its review prompt, and says that it is a demo.
/// Prompts wait their turn. What the layout holds for one kind of prompt alone bears that kind's name.
class SdkOverlay final : public Component {
public:
    void Show(SdkPrompt prompt);

    void Load(const Props& props) override;

private:
    void ShowFirst();
    void ShowProduct(const std::string& storeId) const;
    void Answer(bool accepted);

    std::deque<SdkPrompt> prompts;
};

}  // namespace tilewyrm
