#pragma once

#include <compare>
#include <string_view>
#include <vector>

#include "levels/rules/LevelData.h"

namespace tilewyrm::levelgen {

/// The centre of a tile in half tiles from the centre of the board; y points up.
struct Cell {
    int x = 0;
    int y = 0;

    auto operator<=>(const Cell&) const = default;
};

/// Tiles that do not overlap each other.
using Layer = std::vector<Cell>;
/// A board from its lowest layer up.
using Shape = std::vector<Layer>;

/// How far from the centre the tiles of a board may lie, in half tiles.
struct Reach {
    int x = 0;
    int y = 0;
};

inline constexpr Reach kWholeBoard{6, 7};

bool Overlap(Cell a, Cell b);
bool Fits(const Layer& layer, Reach reach);
Reach ReachOf(const Layer& layer);
int TileCount(const Shape& shape);

/// Reads a picture whose rows are parted by blanks, '#' being a tile. Each row is centred, and so is the whole.
Layer ReadPicture(std::string_view picture);

/// Moves the shape so that it reaches as far up as down.
void CentreVertically(Shape& shape);

/// The slots of a shape with tiles of the given size, each with all the later slots that overlap it.
std::vector<CubeData> SlotsOf(const Shape& shape, float tileSize);

}  // namespace tilewyrm::levelgen
