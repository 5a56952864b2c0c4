/*
 * Switches on an effect node, either at Start if the layout set the flag or at once through
 * SetInfo, which also sets the flag for a Start still to come.
 */
#include "levels/extras/EndItemAnimation.h"

#include "engine/core/Log.h"
#include "engine/layout/Props.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tilewyrm {

void EndItemAnimation::Load(const Props& props) {
    eff = props.RequiredLink<Node>("eff");
    numberText = props.Link<Text>("numberText");
    showIma = props.Link<Image>("showIma");
    isbool = props.Flag("isbool");
}

void EndItemAnimation::Start() {
    if (!isbool) return;
    Log::Info("特效已经调用");
    eff->SetActive(true);
}

void EndItemAnimation::SetInfo() {
    isbool = true;
    eff->SetActive(true);
}

}  // namespace tilewyrm
