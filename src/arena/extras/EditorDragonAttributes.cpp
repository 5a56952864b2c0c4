/*
 * Takes five attribute values from the layout and, on request, writes them over the player's and
 * works out the part levels. The static list is one engine service that all instances share, so
 * the latest Load decides what it holds.
 */
#include "arena/extras/EditorDragonAttributes.h"

#include "arena/dragon/DragonData.h"
#include "engine/layout/Props.h"
#include "framework/events/EventManager.h"
#include "framework/record/DataManager.h"

namespace tilewyrm {
namespace {

struct DesignerValues {
    AttributeList list{1, 1, 1, 1, 1};
};

}  // namespace

AttributeList& EditorDragonAttributes::AttributesNums() {
    return Engine::Service<DesignerValues>().list;
}

void EditorDragonAttributes::ChangeDragonData() {
    Player().AttributesNums = Values();
    hornLv = PartLevel(atk);
    handLv = PartLevel(def);
    bodyLv = PartLevel(hp);
    wingLv = PartLevel(agi);
    headLv = PartLevel(luk);
    // Sent last, because listeners such as the dragon page read the player's attributes when it
    // arrives.
    EventManager::DispatchEvent(EventName::OnDragonAttributesChange);
}

void EditorDragonAttributes::Load(const Props& props) {
    atk = props.Integer("atk", 1);
    def = props.Integer("def", 1);
    hp = props.Integer("hp", 1);
    agi = props.Integer("agi", 1);
    luk = props.Integer("luk", 1);
    AttributesNums() = Values();
}

}  // namespace tilewyrm
