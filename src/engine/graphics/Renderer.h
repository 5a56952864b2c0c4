#pragma once

#include <span>

#include "engine/graphics/Damage.h"
#include "engine/graphics/DrawState.h"
#include "engine/graphics/DrawTarget.h"
#include "engine/graphics/PictureCache.h"

namespace tilewyrm {

class Node;
class Painter;

/// Draws the scene on a target, and no more of it than has changed.
class Renderer {
public:
    explicit Renderer(std::unique_ptr<DrawTarget> target) : target(std::move(target)) {}
    /// Draws in software on a surface that outlives it.
    explicit Renderer(SDL_Surface& surface);

    /// Returns the areas of the target that it drew, none when the picture is as before.
    std::span<const SDL_Rect> Draw();
    /// Makes the next Draw draw everything.
    void Forget();
    /// Draws a node's children, instead of the scene, over what the target holds. `state` is that of the node.
    void DrawChildren(const Node& node, const DrawState& state);

    const PictureCache& Pictures() const { return pictures; }

private:
    void ListScene();
    static void List(const Node& node, DrawState state, Painter& painter);

    std::unique_ptr<DrawTarget> target;
    PictureCache pictures;
    DisplayList list;
    Damage damage;
    uint64_t drawnRevision = 0;
};

}  // namespace tilewyrm
