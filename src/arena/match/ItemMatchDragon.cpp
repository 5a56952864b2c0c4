/*
 * Fills a matching card from one DragonData, which the card keeps. Load must have bound the
 * widgets before SetData runs.
 */
#include "arena/match/ItemMatchDragon.h"

#include "arena/ShownName.h"
#include "arena/dragon/ItemDragon.h"
#include "engine/ui/Text.h"
#include "framework/util/Utility.h"

namespace tilewyrm {

void ItemMatchDragon::Load(const Props&) {
    txtLevel = Bind<Text>("bgLevel/txtLevel");
    txtName = Bind<Text>("txtName");
    itemDragon = Bind<ItemDragon>("ItemDragon");
}

void ItemMatchDragon::SetData(DragonData dragon) {
    dragonData = std::move(dragon);
    txtName->SetText(ShownName(dragonData.name));
    itemDragon->SetData(dragonData.AttributesNums);
    // A sum taken now: later changes to the list do not reach this number until SetData runs
    // again.
    txtLevel->SetNumber(Utility::GetSum(*dragonData.AttributesNums));
}

}  // namespace tilewyrm
