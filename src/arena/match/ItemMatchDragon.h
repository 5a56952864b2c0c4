#pragma once

#include "arena/dragon/DragonData.h"
#include "engine/scene/Component.h"

namespace tilewyrm {

class ItemDragon;
class Text;

/// The card of one side on the matching screen: a dragon with its name and combat power.
class ItemMatchDragon final : public Component {
public:
    void SetData(DragonData dragon);

    void Load(const Props& props) override;

private:
    DragonData dragonData;
    Text* txtLevel = nullptr;
    Text* txtName = nullptr;
    ItemDragon* itemDragon = nullptr;
};

}  // namespace tilewyrm
