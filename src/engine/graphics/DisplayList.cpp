/*
 * Draws the commands that touch one area, back to front, starting at the topmost one that hides
 * the whole area, since nothing beneath it would show.
 */
#include "engine/graphics/DisplayList.h"

#include "engine/graphics/DrawTarget.h"

namespace tilewyrm {
namespace {

bool Hides(const DrawCommand& command, const SDL_Rect& area) {
    SDL_Rect shared;
    return command.IsOpaque() && SDL_IntersectRect(&command.bounds, &area, &shared) && SDL_RectEquals(&shared, &area);
}

}  // namespace

void DisplayList::Render(DrawTarget& target, const SDL_Rect& area) const {
    auto first = commands.end();
    // If no command hides the area, this stops at the first command.
    while (first != commands.begin() && !Hides(*--first, area)) {
    }
    for (auto command = first; command != commands.end(); ++command) {
        if (SDL_HasIntersection(&command->bounds, &area)) target.Draw(*this, *command, area);
    }
}

}  // namespace tilewyrm
