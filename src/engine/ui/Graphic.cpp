/*
 * Loads the colour and whether the graphic stops the pointer.
 */
#include "engine/ui/Graphic.h"

#include "engine/layout/Props.h"

namespace tilewyrm {

void Graphic::Load(const Props& props) {
    color = props.Colour("color");
    blocks = props.Flag("blocks");
}

}  // namespace tilewyrm
