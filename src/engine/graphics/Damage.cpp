#include "engine/graphics/Damage.h"

#include <algorithm>

namespace tilewyrm {
namespace {

/// Each area costs a pass over the list, so beyond this many the nearest are joined.
constexpr size_t kMaxAreas = 12;

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

}  // namespace

const std::vector<SDL_Rect>& Damage::Compare(const DisplayList& frame) {
    const auto key = [](const Shown& each) { return std::pair(each.fingerprint, each.order); };
    areas.clear();

    // Commands that both frames hold in the same order change nothing; every other one of either frame does.
    int nextOrder = 0;
    for (const DrawCommand& command : frame.commands) {
        const auto twin = std::ranges::lower_bound(shown, std::pair(command.fingerprint, nextOrder), {}, key);
        if (twin != shown.end() && twin->fingerprint == command.fingerprint) {
            twin->stays = true;
            nextOrder = twin->order + 1;
        } else {
            Add(command.bounds);
        }
    }
    for (const Shown& old : shown) {
        if (!old.stays) Add(old.bounds);
    }

    shown.clear();
    for (const DrawCommand& command : frame.commands) {
        shown.push_back({command.fingerprint, static_cast<int>(shown.size()), command.bounds});
    }
    std::ranges::sort(shown, {}, key);
    return areas;
}

void Damage::Add(SDL_Rect area) {
    auto partner = std::ranges::find_if(areas, [&](const SDL_Rect& old) { return SDL_HasIntersection(&old, &area); });
    if (partner == areas.end() && areas.size() == kMaxAreas) {
        partner = std::ranges::min_element(areas, {}, [&](const SDL_Rect& old) {
            const SDL_Rect both = Union(old, area);
            return both.w * both.h - old.w * old.h;
        });
    }
    if (partner == areas.end()) return areas.push_back(area);
    area = Union(*partner, area);
    areas.erase(partner);
    Add(area);
}

}  // namespace tilewyrm
