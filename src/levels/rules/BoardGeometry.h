#pragma once

#include <cmath>

#include "levels/rules/LevelData.h"

namespace tilewyrm {

inline constexpr float kBoardWidth = 1020;
inline constexpr float kBoardHeight = 1160;

/// How the tiles of a level look: their size before the board is scaled, and the folder of their faces.
struct ArtSet {
    float tileSize;
    float boardScale;
    const char* faceFolder;
};

inline constexpr ArtSet kFirstArtSet{.tileSize = 140, .boardScale = 1, .faceFolder = "2/"};
inline constexpr ArtSet kSecondArtSet{.tileSize = 96, .boardScale = 1.5f, .faceFolder = "1/"};
inline constexpr int kLastLevelOfFirstArtSet = 60;

constexpr bool UsesFirstArtSet(int level) {
    return level >= 1 && level <= kLastLevelOfFirstArtSet;
}

constexpr const ArtSet& ArtSetOf(int level) {
    return UsesFirstArtSet(level) ? kFirstArtSet : kSecondArtSet;
}

/// Tiles that only touch along an edge do not overlap.
inline bool Overlap(const SlotPosition& a, const SlotPosition& b, float tileSize) {
    return std::abs(a.x - b.x) < tileSize && std::abs(a.y - b.y) < tileSize;
}

}  // namespace tilewyrm
