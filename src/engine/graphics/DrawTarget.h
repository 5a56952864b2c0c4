#pragma once

#include "engine/graphics/DisplayList.h"

namespace tilewyrm {

/// What a display list is drawn on.
class DrawTarget {
public:
    virtual ~DrawTarget() = default;

    /// Draws the part of one of the list's commands that lies in `area`.
    virtual void Draw(const DisplayList& list, const DrawCommand& command, const SDL_Rect& area) = 0;
    /// Whether it still holds a frame when the next is drawn.
    virtual bool KeepsPicture() const = 0;
    /// Turns a picture into the form that Draw uses, ahead of the frame that first draws it.
    virtual void Ready(Picture& picture) = 0;
};

}  // namespace tilewyrm
