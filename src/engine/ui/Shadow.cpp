/*
 * Casts a shadow by calling the graphic's own Draw with a shifted and tinted state, so the shadow
 * follows its shape.
 */
#include "engine/ui/Shadow.h"

#include "engine/graphics/DrawState.h"
#include "engine/layout/Props.h"
#include "engine/ui/Graphic.h"

namespace tilewyrm {

void Shadow::Load(const Props& props) {
    offset = props.Vector("offset", offset);
    color = props.Colour("color", color);
}

void Shadow::Draw(Painter& painter, const DrawState& state) {
    auto* graphic = GetNode().Get<Graphic>();
    // A disabled graphic would otherwise leave its shadow behind.
    if (!graphic || !graphic->IsEnabled()) return;
    DrawState cast = state.Within({.origin = offset});
    cast.tint = cast.tint * color;
    graphic->Draw(painter, cast);
}

}  // namespace tilewyrm
