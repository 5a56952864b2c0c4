#include "levelgen/LevelGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "levelgen/Stacking.h"
#include "levels/rules/BoardGeometry.h"
#include "levels/simulation/ReferencePlayer.h"

namespace tilewyrm::levelgen {
namespace {

constexpr int kTriesPerSilhouette = 150;
constexpr int kRoughDeals = 100;
constexpr int kFineDeals = 1000;
constexpr double kRoughTolerance = 0.09;
constexpr double kWinRateTolerance = 0.04;

/// The shape's cells with their layers forgotten: two shapes that share this look alike.
Layer Flattened(const Shape& shape) {
    Layer cells;
    for (const Layer& layer : shape) cells.insert(cells.end(), layer.begin(), layer.end());
    std::ranges::sort(cells);
    return cells;
}

bool HasGoodSize(int tileCount, int goal) {
    return tileCount % kTriple == 0 && tileCount <= kMostTiles && std::abs(tileCount - goal) <= goal / 14;
}

/// A board should open with a choice of moves, and with something still to uncover.
bool OpensWell(const std::vector<CubeData>& slots) {
    const auto free = std::ranges::count_if(slots, [](const CubeData& slot) { return slot.ids.empty(); });
    return free >= std::max<long>(8, std::ssize(slots) / 8) && free <= std::ssize(slots) / 2;
}

}  // namespace

LevelGenerator::LevelGenerator(unsigned seed) : random(seed) {
    silhouettes = InOrder(silhouettes, RandomOrder(silhouettes.size(), random));
}

LevelData LevelGenerator::Make(int number) {
    if (IsTutorialLevel(number)) {
        const std::vector<int> dealt = TutorialDeal(number);
        return {.id = number,
                .typeCount = static_cast<int>(std::set(dealt.begin(), dealt.end()).size()),
                .lstCD = SlotsOf(TutorialShape(number), ArtSetOf(number).tileSize)};
    }
    for (auto silhouette = silhouettes.begin(); silhouette != silhouettes.end(); ++silhouette) {
        if (auto level = TryOn(*silhouette, number)) {
            // Back into the last third of the queue, so that shapes return neither soon nor in the same order.
            const auto place = silhouettes.end() - random.Range(0, static_cast<int>(silhouettes.size() / 3));
            if (place > silhouette) std::rotate(silhouette, silhouette + 1, place);
            return *level;
        }
    }
    throw Error("no silhouette gives level {}", number);
}

std::optional<LevelData> LevelGenerator::TryOn(const Layer& silhouette, int number) {
    const LevelGoal goal = GoalOf(number);
    if (!Fits(silhouette, goal.reach)) return std::nullopt;

    std::set<Layer> tried;
    for (int attempt = 0; attempt < kTriesPerSilhouette; ++attempt) {
        const Shape shape = StackUp(silhouette, goal.tileCount, goal.reach, random);
        const Layer cells = Flattened(shape);
        if (!HasGoodSize(TileCount(shape), goal.tileCount) || !Fits(cells, goal.reach)) continue;
        if (usedShapes.contains(cells) || !tried.insert(cells).second) continue;

        LevelData level{.id = number, .typeCount = 0, .lstCD = SlotsOf(shape, ArtSetOf(number).tileSize)};
        if (!OpensWell(level.lstCD) || !TuneTypeCount(level, goal)) continue;
        usedShapes.insert(cells);
        return level;
    }
    return std::nullopt;
}

bool LevelGenerator::TuneTypeCount(LevelData& level, const LevelGoal& goal) {
    const int mostTypes = std::min(kTileTypeCount, static_cast<int>(level.lstCD.size()) / kTriple);
    // More types make a board harder, so the search ends once the rate has fallen past the goal.
    for (level.typeCount = goal.fewestTypes; level.typeCount <= mostTypes; ++level.typeCount) {
        double rate = WinRate(level, kRoughDeals, random);
        if (std::abs(rate - goal.winRate) <= kRoughTolerance) rate = WinRate(level, kFineDeals, random);
        if (rate <= goal.winRate + kWinRateTolerance) return rate >= goal.winRate - kWinRateTolerance;
    }
    return false;
}

}  // namespace tilewyrm::levelgen
