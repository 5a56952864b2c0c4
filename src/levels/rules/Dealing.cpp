/*
 * Makes the lists that decide which tile type each slot of a board shows. A deal holds types in
 * blocks of three, and an order holds positions in a deal; InOrder joins the two into one type per
 * slot. Tutorial levels take both from a fixed table, while other levels' lists are drawn from the
 * caller's RandomSource.
 */
#include "levels/rules/Dealing.h"

#include <numeric>

namespace tilewyrm {
namespace {

struct TutorialLevel {
    std::vector<int> triples;
    std::vector<int> order;
};

TutorialLevel Tutorial(int level) {
    switch (level) {
        case 1: return {{1, 22}, {0, 1, 2, 3, 4, 5}};
        case 2: return {{5, 13, 17}, {0, 3, 6, 1, 4, 7, 2, 5, 8}};
        case 3: return {{8, 24, 8, 24, 27}, {0, 3, 1, 4, 2, 5, 6, 9, 7, 10, 8, 11, 12, 13, 14}};
        case 4: return {{7, 20, 18, 7, 20, 18}, {0, 3, 6, 0, 3, 6, 3, 6, 0, 3, 6, 0, 6, 0, 3, 6, 0, 3}};
        // The order has one entry per slot and may repeat positions. Here 7 triples give 21
        // positions, but the 24 slots pick just 0, 3 and 6, so types 2, 8 and 28 show up 9, 9 and
        // 6 times, still whole triples.
        case 5:
            return {{2, 8, 28, 2, 8, 28, 2}, {0, 3, 0, 3, 6, 0, 6, 0, 3, 0, 3, 6, 0, 3, 3, 6, 0, 3, 0, 3, 6, 3, 6, 0}};
        default: return {};
    }
}

std::vector<int> Ascending(size_t count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

std::vector<int> InsertEachAtRandom(const std::vector<int>& list, RandomSource& random) {
    std::vector<int> mixed;
    mixed.reserve(list.size());
    for (const int element : list) {
        const int position = mixed.empty() ? 0 : random.Range(0, static_cast<int>(mixed.size()));
        mixed.insert(mixed.begin() + position, element);
    }
    return mixed;
}

}  // namespace

std::vector<int> FullTypePool() {
    return Ascending(kTileTypeCount);
}

std::vector<int> DealTriples(std::vector<int>& pool, int typeCount, int tileCount, RandomSource& random) {
    std::vector<int> drawn;
    // A drawn type leaves the caller's pool, so a later deal from the same pool cannot repeat it.
    while (std::ssize(drawn) < typeCount && !pool.empty()) {
        const auto type = pool.begin() + random.Range(0, static_cast<int>(pool.size()));
        drawn.push_back(*type);
        pool.erase(type);
    }
    // The modulo below needs at least one drawn type.
    if (drawn.empty()) return {};

    std::vector<int> dealt;
    // Each drawn type gets a triple even if that passes `tileCount`. Two types A and B for 9 tiles
    // come out as AAA BBB AAA.
    for (size_t turn = 0; turn < drawn.size() || std::ssize(dealt) < tileCount; ++turn) {
        dealt.insert(dealt.end(), kTriple, drawn[turn % drawn.size()]);
    }
    return dealt;
}

std::vector<int> TutorialDeal(int level) {
    std::vector<int> dealt;
    for (const int type : Tutorial(level).triples) dealt.insert(dealt.end(), kTriple, type);
    return dealt;
}

std::vector<int> TutorialOrder(int level) {
    return Tutorial(level).order;
}

std::vector<int> RandomOrder(size_t count, RandomSource& random) {
    // One pass never inserts behind the last element, so its first element always ends last; the second moves it.
    return InsertEachAtRandom(InsertEachAtRandom(Ascending(count), random), random);
}

}  // namespace tilewyrm
