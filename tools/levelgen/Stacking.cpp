#include "levelgen/Stacking.h"

#include <algorithm>
#include <array>

namespace tilewyrm::levelgen {
namespace {

constexpr int kQuarters = 4;
constexpr int kMostLayers = 9;
constexpr int kSideStackPercent = 35;

bool Chance(RandomSource& random, int percent) {
    return random.Range(0, 100) < percent;
}

/// How many of the four quarters of a tile at `cell` lie on a tile of the layer.
int QuartersOn(const Layer& layer, Cell cell) {
    int quarters = 0;
    for (const Cell tile : layer) {
        if (Overlap(tile, cell)) quarters += (2 - std::abs(tile.x - cell.x)) * (2 - std::abs(tile.y - cell.y));
    }
    return quarters;
}

/// A layer of tiles shifted by half a tile against `below`, resting on it with at least `support` quarters and
/// staying within the silhouette. Full support makes a pyramid; less lets a layer grow back to the outline.
Layer LayerOn(const Layer& below, const Layer& silhouette, const std::vector<Cell>& shifts, int support) {
    Layer layer;
    const auto hasRoom = [&](Cell cell) {
        return QuartersOn(silhouette, cell) == kQuarters && QuartersOn(below, cell) >= support &&
               QuartersOn(layer, cell) == 0 && std::ranges::count(below, cell) == 0;
    };
    for (const Cell shift : shifts) {
        for (const Cell tile : below) {
            for (const int up : {shift.y, -shift.y}) {
                for (const int across : {shift.x, -shift.x}) {
                    const Cell cell{tile.x + across, tile.y + up};
                    const Cell mirrored{-cell.x, cell.y};
                    if (!hasRoom(cell)) continue;
                    layer.push_back(cell);
                    if (cell.x != 0) layer.push_back(mirrored);
                }
            }
        }
    }
    return layer;
}

std::vector<Cell> DrawShifts(RandomSource& random) {
    constexpr Cell kDiagonal{1, 1};
    constexpr Cell kAcross{1, 0};
    constexpr Cell kUpright{0, 1};
    switch (random.Range(0, 8)) {
        case 0: return {kAcross};
        case 1: return {kUpright};
        case 2: return {kDiagonal, kAcross, kUpright};
        default: return {kDiagonal};
    }
}

/// Two fanned stacks, mirrored: each tile of a stack lies half on the one before it.
Shape FannedStacks(Cell first, Cell step, int length) {
    Shape stacks;
    for (int i = 0; i < length; ++i) {
        const Cell cell{first.x + i * step.x, first.y + i * step.y};
        stacks.push_back({cell, {-cell.x, cell.y}});
    }
    return stacks;
}

/// Stacks beside a narrow silhouette or beneath a low one; none when there is no room.
Shape SideStacks(Reach taken, Reach reach, RandomSource& random) {
    constexpr int kClearance = 3;
    const bool beside = taken.x + 2 <= reach.x;
    const bool beneath = 2 * taken.y + kClearance <= 2 * reach.y;
    if (beside && (!beneath || Chance(random, 50))) {
        const int half = 2 + random.Range(0, 2);
        return FannedStacks({std::min(reach.x, taken.x + kClearance), half}, {0, -1}, 2 * half + 1);
    }
    if (beneath) return FannedStacks({reach.x, -taken.y - kClearance}, {-1, 0}, reach.x - 1 - random.Range(0, 2));
    return {};
}

void Merge(Shape& shape, const Shape& other) {
    shape.resize(std::max(shape.size(), other.size()));
    for (size_t i = 0; i < other.size(); ++i) shape[i].insert(shape[i].end(), other[i].begin(), other[i].end());
}

}  // namespace

Shape StackUp(const Layer& silhouette, int tileCount, Reach reach, RandomSource& random) {
    const Shape stacks = Chance(random, kSideStackPercent) ? SideStacks(ReachOf(silhouette), reach, random) : Shape{};
    Shape shape{silhouette};
    while (std::ssize(shape) < kMostLayers) {
        const int missing = tileCount - TileCount(shape) - TileCount(stacks);
        if (missing <= 0) break;
        // While many tiles are missing the pile keeps its outline; then it tapers to a peak.
        const bool tapers = missing < std::ssize(shape.back()) * 3 / 2 || Chance(random, 15);
        Layer layer = LayerOn(shape.back(), silhouette, DrawShifts(random), tapers ? kQuarters : 1);
        if (layer.empty()) break;
        shape.push_back(std::move(layer));
    }
    Merge(shape, stacks);
    CentreVertically(shape);
    return shape;
}

}  // namespace tilewyrm::levelgen
