/*
 * Copies one of five template ornaments every 15 seconds and names the copy after its template's
 * number, from which LevevShipin chooses the motion.
 */
#include "levels/extras/LevelAnimator.h"

#include "engine/layout/Layout.h"
#include "engine/layout/Props.h"
#include "engine/ui/Image.h"
#include "levels/extras/LevevShipin.h"

namespace tilewyrm {
namespace {

constexpr int kTemplateCount = 5;
constexpr float kSecondsApart = 15;

}  // namespace

void LevelAnimator::Load(const Props& props) {
    listIma = props.Links<Image>("listIma");
    // ItemAni indexes the list from 0 to 4 without a check. Further templates are accepted but not
    // used.
    if (listIma.size() < kTemplateCount) throw Error("\"listIma\" needs {} templates", kTemplateCount);
}

void LevelAnimator::Start() {
    InvokeRepeating(0, kSecondsApart, [this] { ItemAni(); });
}

void LevelAnimator::ItemAni() {
    const Node& pattern = listIma[index]->GetNode();
    Node& ornament = Layout::Copy(pattern, *pattern.Parent());
    ornament.SetLocalPosition({LevevShipin::RandomX(), ornament.LocalPosition().y});
    // Set before activation, so that the name is there when LevevShipin starts.
    ornament.SetName(std::to_string(index));
    ornament.SetActive(true);
    index = (index + 1) % kTemplateCount;
}

}  // namespace tilewyrm
