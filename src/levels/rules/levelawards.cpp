/*
 * Computes the table of chest levels from a few stretches with a fixed step instead of listing
 * every row. The table is built on the first call of list() and kept from then on, so the pointers
 * that ChestOfLevel returns stay valid.
 */
#include "levels/rules/levelawards.h"

#include <algorithm>
#include <array>

namespace tilewyrm {
namespace {

/// A run of chests that lie the same number of levels apart.
struct Stretch {
    int lastLevel;
    int step;
};

// Each stretch goes on from the last level of the one before, and its length must be a multiple of
// its step, or the chests would overshoot lastLevel. The second runs 23, 26 and so on to 50.
constexpr Stretch kStretches[] = {{20, 2}, {50, 3}, {102, 4}, {497, 5}, {8007, 10}};
constexpr std::array kPropsInTurn = {RewardCode::kUndo, RewardCode::kHint, RewardCode::kShuffle};
constexpr std::array kUnlimitedLivesLevels = {4, 10, 20, 35};
constexpr double kUnlimitedHours = 0.5;

int PropsInChest(int level) {
    if (level <= 20) return 3;
    return level <= 98 || level == 112 ? 2 : 1;
}

Class_levelawards MakeRow(size_t index, int level) {
    const bool paysLives = std::ranges::count(kUnlimitedLivesLevels, level) > 0;
    // A chest with unlimited lives still uses up its turn among the props: level 2 pays undo,
    // level 4 pays lives in place of hint, and level 6 pays shuffle.
    return {
        .id = static_cast<double>(index + 1),
        .level = static_cast<double>(level),
        .resourceid = std::string(paysLives ? RewardCode::kUnlimitedHours : kPropsInTurn[index % kPropsInTurn.size()]),
        .Num = paysLives ? kUnlimitedHours : PropsInChest(level),
    };
}

std::vector<Class_levelawards> MakeRows() {
    std::vector<Class_levelawards> rows;
    int level = 0;
    for (const auto& [lastLevel, step] : kStretches) {
        // `level` carries over between stretches; resetting it would repeat chests.
        while (level < lastLevel) {
            level += step;
            rows.push_back(MakeRow(rows.size(), level));
        }
    }
    return rows;
}

}  // namespace

const GeneratedTable<Class_levelawards>& levelawards::list() {
    static const GeneratedTable<Class_levelawards> table(MakeRows(), &Class_levelawards::id);
    return table;
}

const Class_levelawards* ChestOfLevel(int level) {
    const auto& chests = levelawards::list();
    const auto found = std::ranges::find(chests, level, &Class_levelawards::level);
    return found == chests.end() ? nullptr : &*found;
}

}  // namespace tilewyrm
