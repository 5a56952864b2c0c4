#pragma once

#include "engine/graphics/Surface.h"
#include "engine/text/TextLayout.h"

namespace tilewyrm {

/// The rectangle that a text's ink may reach: its lines, with accents, descenders and the outline.
Rect InkBounds(const TextLayout& layout, const TextStyle& style);

/// The picture of InkBounds at this size.
Surface RasteriseText(const TextLayout& layout, const TextStyle& style, Color color, Pixels size);

}  // namespace tilewyrm
