// A level file, read as a tutorial level and as one of each tile size. A board that is accepted is dealt and played.

#include "levels/rules/LevelFile.h"

#include "Harness.h"
#include "engine/core/Error.h"
#include "levels/simulation/ReferencePlayer.h"

namespace tilewyrm::fuzz {
namespace {

constexpr int kLevels[] = {1, 6, 61};

void Play(const LevelData& level) {
    RandomSource random(1);
    WinRate(level, 1, random);

    const CoverGraph beneath = CoverGraphOf(level.lstCD);
    SimulatedBoard board(beneath, std::vector<int>(level.lstCD.size()));
    Require(ReferencePlayerWins(board), "a board whose tiles are all alike can be cleared");
}

}  // namespace

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (const int number : kLevels) seeds.push_back(Resource(LevelFileName(number)));
    return seeds;
}

void Try(const std::string& input) {
    for (const int number : kLevels) {
        LevelData level;
        try {
            level = ParseLevelFile(input, number);
        } catch (const Error&) {
            continue;
        }
        if (!IsTutorialLevel(number)) Play(level);
    }
}

}  // namespace tilewyrm::fuzz
