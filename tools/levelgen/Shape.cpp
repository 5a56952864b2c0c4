/*
 * Measures, reads and arranges boards on a grid of half tiles, where a tile spans two units each
 * way. A picture becomes one layer, layers pile up into a shape, and SlotsOf turns the finished
 * shape into numbered slots. The functions share no state, and only CentreVertically changes its
 * argument.
 */
#include "levelgen/Shape.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "levels/rules/BoardGeometry.h"

namespace tilewyrm::levelgen {

bool Overlap(Cell a, Cell b) {
    return std::abs(a.x - b.x) < 2 && std::abs(a.y - b.y) < 2;
}

Reach ReachOf(const Layer& layer) {
    Reach reach;
    for (const Cell cell : layer) reach = {std::max(reach.x, std::abs(cell.x)), std::max(reach.y, std::abs(cell.y))};
    return reach;
}

bool Fits(const Layer& layer, Reach reach) {
    const Reach needed = ReachOf(layer);
    return needed.x <= reach.x && needed.y <= reach.y;
}

int TileCount(const Shape& shape) {
    int count = 0;
    for (const Layer& layer : shape) count += static_cast<int>(layer.size());
    return count;
}

Layer ReadPicture(std::string_view picture) {
    Layer layer;
    // With one blank between rows this is the number of rows less one, so three rows lie at y 2, 0
    // and -2.
    int y = static_cast<int>(std::ranges::count(picture, ' '));
    std::istringstream rows{std::string(picture)};
    for (std::string row; rows >> row; y -= 2) {
        const int width = static_cast<int>(row.size());
        for (int column = 0; column < width; ++column) {
            // Three columns give x -2, 0 and 2; four give -3, -1, 1 and 3.
            if (row[column] == '#') layer.push_back({2 * column - (width - 1), y});
        }
    }
    return layer;
}

void CentreVertically(Shape& shape) {
    std::vector<int> heights;
    for (const Layer& layer : shape) {
        for (const Cell cell : layer) heights.push_back(cell.y);
    }
    // The shape must hold at least one tile, as an empty list has no minimum. Every layer moves by
    // the same whole number, so an odd sum leaves the shape half a tile off centre.
    const auto [bottom, top] = std::ranges::minmax(heights);
    for (Layer& layer : shape) {
        for (Cell& cell : layer) cell.y -= (bottom + top) / 2;
    }
}

std::vector<CubeData> SlotsOf(const Shape& shape, float tileSize) {
    const float half = tileSize / 2;
    std::vector<CubeData> slots;
    for (int height = 0; height < std::ssize(shape); ++height) {
        // From the top row down, so that a tile's shadow falls behind the row in front of it.
        Layer layer = shape[height];
        std::ranges::sort(layer, {}, [](Cell cell) { return std::pair(-cell.y, cell.x); });
        for (const Cell cell : layer) {
            const CubeData slot{.id = static_cast<int>(slots.size()),
                                .vc = {static_cast<float>(cell.x) * half, static_cast<float>(cell.y) * half},
                                .layer = height,
                                .ids = {}};
            // Slots are numbered from the lowest layer up, so a slot only ever lists higher ids
            // than its own.
            for (CubeData& earlier : slots) {
                if (tilewyrm::Overlap(earlier.vc, slot.vc, tileSize)) earlier.ids.push_back(slot.id);
            }
            slots.push_back(slot);
        }
    }
    return slots;
}

}  // namespace tilewyrm::levelgen
