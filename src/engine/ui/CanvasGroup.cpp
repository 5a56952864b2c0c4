/*
 * Fades by multiplying its alpha into the tint it is given, so 0.5 on top of 0.5 draws at 0.25.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/graphics/DrawState.h"
#include "engine/layout/Props.h"

namespace tilewyrm {

void CanvasGroup::Load(const Props& props) {
    alpha = props.Number("alpha", alpha);
    blocksRaycasts = props.Flag("blocksRaycasts", blocksRaycasts);
}

void CanvasGroup::Style(DrawState& state) const {
    state.tint.a *= alpha;
}

}  // namespace tilewyrm
