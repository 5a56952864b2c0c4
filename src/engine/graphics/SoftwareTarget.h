#pragma once

#include "engine/graphics/SdlTarget.h"

namespace tilewyrm {

/// Draws on pixels in memory. SDL's own software renderer is quick at plain copies only: it fades and tints a pixel at
/// a time, and scales or turns a whole picture however little of it is asked for. So pixman draws all but triangles.
class SoftwareTarget final : public DrawTarget {
public:
    /// The surface must outlive the target.
    explicit SoftwareTarget(SDL_Surface& surface);

    void Draw(const DisplayList& list, const DrawCommand& command, const SDL_Rect& area) override;
    bool KeepsPicture() const override { return true; }
    void Ready(Picture& picture) override;

private:
    void DrawPicture(const DrawCommand& command, const SDL_Rect& visible);

    SdlTarget triangles;
    std::shared_ptr<pixman_image> target;
};

}  // namespace tilewyrm
