#pragma once

#include <string>
#include <string_view>

#include "engine/core/Random.h"
#include "levels/rules/LevelData.h"

namespace tilewyrm {

inline constexpr int kLastLevelFile = 444;
/// The files from this one to the last stand in for a level whose own file is missing or broken.
inline constexpr int kFirstFallbackFile = 50;

/// The board that a level is played on.
struct LoadedLevel {
    LevelData data;
    /// It comes from another level's file.
    bool isFallback = false;
};

/// The resource that holds a level, such as "DataFile/LEVEL_7.json".
std::string LevelFileName(int number);

/// Reads the text of level file `number` and checks it whole. Throws an Error when it gives no board that can be won.
LevelData ParseLevelFile(std::string_view text, int number);

/// The level's own file, or a random fallback when that is missing or broken. A broken file is logged.
LoadedLevel LoadLevel(int level, RandomSource& random);

}  // namespace tilewyrm
