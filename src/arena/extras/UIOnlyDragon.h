#pragma once

#include "arena/dragon/DragonData.h"
#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Button;
class InputField;
class ItemDragon;

/// A designer's preview of any mix of part levels.
class UIOnlyDragon final : public UIBase {
public:
    void Load(const Props& props) override;

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;

    void Confirm();

    ItemDragon* itemDragon = nullptr;
    Button* btnConfirm = nullptr;
    std::array<InputField*, kAttributeCount> inputs{};

    PartLevels typed{1, 1, 1, 1, 1};
    /// The levels last confirmed.
    PartLevels partLvs = typed;
};

}  // namespace tilewyrm
