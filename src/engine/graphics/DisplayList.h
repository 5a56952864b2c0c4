#pragma once

#include <SDL_render.h>

#include <vector>

#include "engine/graphics/Picture.h"

namespace tilewyrm {

class DrawTarget;

/// One thing to draw, in window pixels.
struct DrawCommand {
    enum class Shape { Upright, Turned, Triangles };

    Shape shape = Shape::Upright;
    /// Null for plain colour.
    Picture* picture = nullptr;
    SDL_Color color{};
    /// Upright and Turned: the rectangle, and the degrees by which it is turned clockwise about its centre.
    SDL_FRect place{};
    float angle = 0;
    /// Triangles: a range of the list's vertices.
    int firstVertex = 0;
    int vertexCount = 0;
    /// The pixels that it may touch, already clipped.
    SDL_Rect bounds{};
    /// Whether the bounds cut something off.
    bool clipped = false;
    /// Equal for commands that give the same pixels.
    uint64_t fingerprint = 0;

    bool IsOpaque() const { return shape == Shape::Upright && color.a == 255 && (!picture || picture->opaque); }
};

/// A frame's picture as a list of commands, back to front.
struct DisplayList {
    std::vector<DrawCommand> commands;
    std::vector<SDL_Vertex> vertices;

    /// Draws the part of the picture that lies in `area`.
    void Render(DrawTarget& target, const SDL_Rect& area) const;
};

}  // namespace tilewyrm
