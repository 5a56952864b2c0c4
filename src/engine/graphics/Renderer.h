#pragma once

#include <span>

#include "engine/graphics/ArtPreparer.h"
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
    explicit Renderer(std::unique_ptr<DrawTarget> target);
    /// Draws in software on a surface that outlives it.
    explicit Renderer(SDL_Surface& surface);

    /// Returns the areas of the target that it drew, none when the picture is as before.
    std::span<const SDL_Rect> Draw();
    /// Makes the next Draw draw everything.
    void Forget();
    /// Draws a node's children, instead of the scene, over what the target holds. `state` is that of the node.
    void DrawChildren(const Node& node, const DrawState& state);

    /// Has the large art that the node's subtree may show at rest, hidden parts too, made ahead on a thread of its own
    /// (see Preparation.h). Art that is already in the cache is left alone. With `inMemory`, all its art, large or not,
    /// is also made or read into the cache ahead, a few pictures a frame, readied for the target.
    void Prepare(const Node& node, bool inMemory = false);

    const PictureCache& Pictures() const { return pictures; }
    /// Art is being made ahead, or some screen waits to be looked at for it.
    bool IsPreparing();
    /// How many pictures have been asked for ahead of their first frame.
    size_t PreparedCount() { return preparer.AskedCount(); }

private:
    void ListScene();
    /// With `preparing`, the node and all below it count as shown, hidden or not, since a screen may show any of them.
    static void List(const Node& node, DrawState state, Painter& painter, bool preparing = false);
    /// What the node inherits from those above it when it is drawn.
    static DrawState StateAbove(const Node& node);
    /// One request of Preparation a frame, while nothing asked before still waits to be made; or else a few pictures
    /// made into memory ahead.
    void PrepareNext();

    std::unique_ptr<DrawTarget> target;
    PictureCache pictures;
    ArtPreparer preparer;
    DisplayList list;
    Damage damage;
    uint64_t drawnRevision = 0;
};

}  // namespace tilewyrm
