#pragma once

#include "engine/scene/Component.h"
#include "framework/record/PlayerData.h"

namespace tilewyrm {

/// Lets a designer give the player any dragon.
class EditorDragonAttributes final : public Component {
public:
    /// The values that a designer last wrote into any of these components.
    static AttributeList& AttributesNums();

    /// Overwrites the player's attributes. It neither saves them nor adds up the combat power.
    void ChangeDragonData();

    /// The designer edits the values in the layout, under these names.
    void Load(const Props& props) override;

    int64_t atk = 1, def = 1, hp = 1, agi = 1, luk = 1;
    /// The part levels that the last change gave.
    double hornLv = 1, handLv = 1, bodyLv = 1, wingLv = 1, headLv = 1;

private:
    AttributeList Values() const { return {atk, def, hp, agi, luk}; }
};

}  // namespace tilewyrm
