/*
 * Turns a level number into a board that has passed its checks. The text is parsed to JSON, then
 * to LevelData, and then tested for its slot count and for how its slots cover each other; a
 * failed test throws an Error. LoadLevel catches this through ReadLevelFile and goes on to the
 * fallback files, so it throws only when none of them can be used either.
 */
#include "levels/rules/LevelFile.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Record.h"
#include "engine/core/Resources.h"
#include "levels/rules/BoardGeometry.h"
#include "levels/rules/Dealing.h"

namespace tilewyrm {
namespace {

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> problem, Args&&... args) {
    if (!holds) throw Error(problem, std::forward<Args>(args)...);
}

void CheckTileCount(const LevelData& level, int number) {
    const auto slots = std::ssize(level.lstCD);
    // A tutorial board is measured against its fixed order, which has one entry per slot; its
    // typeCount is not looked at.
    if (IsTutorialLevel(number)) {
        const auto dealt = std::ssize(TutorialOrder(number));
        Require(slots == dealt, "{} slots for the {} tiles of this tutorial level", slots, dealt);
        return;
    }
    Require(level.typeCount >= 1 && level.typeCount <= kTileTypeCount, "typeCount {} is not from 1 to {}",
            level.typeCount, kTileTypeCount);
    Require(slots % kTriple == 0, "{} slots do not make triples", slots);
    // DealTriples gives each drawn type at least one triple, so fewer slots than this would leave
    // tiles without a place.
    Require(slots >= kTriple * level.typeCount, "{} slots are too few for {} types", slots, level.typeCount);
}

void CheckSlots(const std::vector<CubeData>& slots, float tileSize) {
    // Equal neighbours count as a failure too, so the ids are unique, and the binary search below
    // can rely on their order.
    Require(std::ranges::adjacent_find(slots, std::greater_equal{}, &CubeData::id) == slots.end(),
            "the slot ids do not ascend");
    for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
        for (const int id : slot->ids) {
            // The search starts behind the slot itself, so a covering slot must come later in the
            // list. That rules out circles of slots that block each other, and it leaves the last
            // slot free from the start.
            const auto cover = std::ranges::lower_bound(slot + 1, slots.end(), id, {}, &CubeData::id);
            Require(cover != slots.end() && cover->id == id && Overlap(slot->vc, cover->vc, tileSize),
                    "slot {} does not lie on slot {}", id, slot->id);
        }
    }
}

std::optional<LevelData> ReadLevelFile(int number) {
    const std::optional<std::string> text = Resources::Read(LevelFileName(number));
    if (!text) return std::nullopt;
    try {
        return ParseLevelFile(*text, number);
    } catch (const Error& error) {
        Log::Error(fmt::format("{}: {}", LevelFileName(number), error.what()));
        return std::nullopt;
    }
}

/// Spreads out a board laid for smaller tiles, which would otherwise hide tiles that are free.
void MakeRoom(LevelData& level, float laidFor, float tileSize) {
    // Only a level up to 60 that borrows a file above 60 gets past this line. Its positions grow
    // by 140 / 96, so tiles 96 apart, which just touch, end up 140 apart and still just touch.
    if (laidFor >= tileSize) return;
    for (CubeData& slot : level.lstCD) {
        slot.vc.x = slot.vc.x * tileSize / laidFor;
        slot.vc.y = slot.vc.y * tileSize / laidFor;
    }
}

}  // namespace

std::string LevelFileName(int number) {
    return fmt::format("DataFile/LEVEL_{}.json", number);
}

LevelData ParseLevelFile(std::string_view text, int number) {
    const std::optional<Json> json = ParseJson(text);
    Require(json.has_value(), "not valid JSON");
    auto level = FromJson<LevelData>(*json);
    CheckTileCount(level, number);
    CheckSlots(level.lstCD, ArtSetOf(number).tileSize);
    return level;
}

LoadedLevel LoadLevel(int level, RandomSource& random) {
    if (auto own = ReadLevelFile(level)) return {.data = std::move(*own), .isFallback = false};

    constexpr int kFallbackCount = kLastLevelFile - kFirstFallbackFile + 1;
    const int drawn = random.Range(0, kFallbackCount);
    for (int step = 0; step < kFallbackCount; ++step) {
        // Walks on from the drawn file and wraps round, so each of the 395 files is tried at most
        // once. With 390 drawn, step 10 gives 50 + 400 % 395 = 55.
        const int number = kFirstFallbackFile + (drawn + step) % kFallbackCount;
        if (auto fallback = ReadLevelFile(number)) {
            MakeRoom(*fallback, ArtSetOf(number).tileSize, ArtSetOf(level).tileSize);
            return {.data = std::move(*fallback), .isFallback = true};
        }
    }
    throw Error("no level file can stand in for {}", LevelFileName(level));
}

}  // namespace tilewyrm
