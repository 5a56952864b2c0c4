#pragma once

#include <span>

#include "engine/graphics/Damage.h"
#include "engine/graphics/DrawState.h"

namespace tilewyrm {

class Node;
class Painter;

/// Draws the scene with an SDL renderer, and no more of it than has changed.
class Renderer {
public:
    /// Takes over the renderer. `keepsPicture` says whether its target still holds a frame when the next is drawn.
    Renderer(SDL_Renderer* made, bool keepsPicture);

    /// Returns the areas of the target that it drew, none when the picture is as before.
    std::span<const SDL_Rect> Draw();
    /// Makes the next Draw draw everything.
    void Forget();
    /// Draws a node's children, instead of the scene, over what the target holds. `state` is that of the node.
    void DrawChildren(const Node& node, const DrawState& state);

    SDL_Renderer& Sdl() const { return *sdl; }
    const PictureCache& Pictures() const { return pictures; }

private:
    void ListScene();
    static void List(const Node& node, DrawState state, Painter& painter);

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> sdl;
    bool keepsPicture;
    PictureCache pictures;
    DisplayList list;
    Damage damage;
    uint64_t drawnRevision = 0;
};

}  // namespace tilewyrm
