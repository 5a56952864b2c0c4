/*
 * Checks level data from the parsing of a file to how hard its board is to win. Short JSON texts
 * test the parser's defaults and refusals. The LevelFiles fixture can swap in a resource folder
 * with a broken file, to see which board is borrowed instead, and also goes through the shipped
 * files for geometry, symmetry and agreement with the generator. Difficulty then simulates random
 * deals and holds each band of levels to a range of win rates.
 */
#include "levels/rules/LevelFile.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/Error.h"
#include "engine/core/Resources.h"
#include "framework/record/DataManager.h"
#include "levelgen/LevelGenerator.h"
#include "levels/board/LevelCtroller.h"
#include "levels/rules/BoardGeometry.h"
#include "levels/simulation/ReferencePlayer.h"
#include "support/EngineTest.h"

namespace tilewyrm {
namespace {

using testing::HasSubstr;

// A missing file throws here just as a refused one does, so a test stops at the load instead of
// checking an empty level.
LevelData Shipped(int number) {
    return ParseLevelFile(Resources::Read(LevelFileName(number)).value(), number);
}

// Tiles must fit the board at the scale of the given art set, with half a tile added around each
// centre. Each slot's ids must name exactly the later slots that overlap it, in file order, so a
// missing cover fails as well as a false one.
void ExpectSoundGeometry(const LevelData& level, const ArtSet& art) {
    for (auto slot = level.lstCD.begin(); slot != level.lstCD.end(); ++slot) {
        EXPECT_LE((std::abs(slot->vc.x) + art.tileSize / 2) * art.boardScale, kBoardWidth / 2);
        EXPECT_LE((std::abs(slot->vc.y) + art.tileSize / 2) * art.boardScale, kBoardHeight / 2);
        std::vector<int> overlapping;
        for (auto later = slot + 1; later != level.lstCD.end(); ++later) {
            if (Overlap(slot->vc, later->vc, art.tileSize)) overlapping.push_back(later->id);
        }
        ASSERT_EQ(slot->ids, overlapping) << "slot " << slot->id;
    }
}

TEST(LevelFile, MissingKeysKeepTheirDefaultsAndOthersAreIgnored) {
    const LevelData level = ParseLevelFile(
        R"({"typeCount":1,"note":"x","lstCD":[{"ids":[9]},{"id":4,"vc":{"x":-70.5,"z":2}},{"id":9,"layer":1}]})", 6);
    // The level's own id stays 0 too: it is not filled in from the number 6. Slots 0 and 9 both
    // default to the centre, which makes 9 a true cover of 0.
    EXPECT_EQ(level, (LevelData{0, 1, {{0, {}, 0, {9}}, {4, {-70.5f, 0, 2}, 0, {}}, {9, {}, 1, {}}}}));
}

TEST(LevelFile, ABoardThatCannotBeWonIsRefusedWithItsReason) {
    const struct {
        const char* text;
        const char* reason;
        // Level 6 lies past the tutorial, so most texts meet the general rules alone. The last one
        // would be a sound board of one triple, but it is asked for as level 1, whose fixed deal
        // has six tiles.
        int number = 6;
    } cases[] = {
        {R"({"typeCount":1,"lstCD":[)", "not valid JSON"},
        {R"([])", "expected an object"},
        {R"({"typeCount":1,"lstCD":[{"id":1e30}]})", "id"},
        {R"({"lstCD":[{"id":0},{"id":1},{"id":2}]})", "typeCount 0"},
        {R"({"typeCount":31})", "typeCount 31"},
        {R"({"typeCount":1})", "too few"},
        {R"({"typeCount":2,"lstCD":[{"id":0},{"id":1},{"id":2}]})", "too few"},
        {R"({"typeCount":1,"lstCD":[{"id":0},{"id":1},{"id":2},{"id":3}]})", "do not make triples"},
        {R"({"typeCount":1,"lstCD":[{"id":0},{"id":1},{"id":1}]})", "do not ascend"},
        {R"({"typeCount":1,"lstCD":[{"id":0},{"id":2},{"id":1}]})", "do not ascend"},
        {R"({"typeCount":1,"lstCD":[{"id":0,"ids":[2]},{"id":1},{"id":3}]})", "slot 2 does not lie on slot 0"},
        {R"({"typeCount":1,"lstCD":[{"id":0},{"id":1,"ids":[1]},{"id":2}]})", "slot 1 does not lie on slot 1"},
        {R"({"typeCount":1,"lstCD":[{"id":0,"ids":[1]},{"id":1,"vc":{"x":140}},{"id":2}]})", "does not lie on"},
        {R"({"typeCount":1,"lstCD":[{"id":0},{"id":1},{"id":2}]})", "tutorial", 1},
    };
    // Two types need six slots, so three are too few; four slots are enough for one type but leave
    // a tile over.
    for (const auto& c : cases) {
        EXPECT_THAT([&] { ParseLevelFile(c.text, c.number); }, testing::ThrowsMessage<Error>(HasSubstr(c.reason)))
            << c.text;
    }
}

class LevelFiles : public EngineTest {
protected:
    /// Restarts on resources that hold a broken file for this level, and file 300.
    void BreakLevel(int level) {
        resources.Write(LevelFileName(level), "{");
        // File 300 has to be copied before the folder is switched, as it is read from the
        // resources in use until then. It becomes the one board left to borrow.
        resources.Write(LevelFileName(300), *Resources::Read(LevelFileName(300)));
        config.resourceFolder = resources.Path();
        Restart();
    }

    TempFolder resources;
    RandomSource random{5};
};

TEST_F(LevelFiles, BrokenFilesAreNamedAndPassedOver) {
    BreakLevel(7);
    const LoadedLevel loaded = LoadLevel(7, random);
    EXPECT_TRUE(loaded.isFallback);
    EXPECT_EQ(loaded.data.id, 300);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("LEVEL_7.json")));
    // File 300 is laid for the small tiles, and level 7 shows the large ones.
    ExpectSoundGeometry(loaded.data, kFirstArtSet);

    // With nothing left to borrow, loading has to throw instead of returning an empty level.
    std::filesystem::remove(resources.Path() / LevelFileName(300));
    EXPECT_THROW(LoadLevel(8, random), Error);
}

TEST_F(LevelFiles, ATutorialLevelOnABorrowedBoardIsDealtAtRandom) {
    BreakLevel(2);
    Player().curLevel = 2;
    auto& level = LevelCtroller::Instance();
    // No level is entered on screen here, so the test fills the type pool itself before asking for
    // a deal.
    level.allTypes = FullTypePool();
    const LevelData data = level.GetLevelInfo();
    const int slots = static_cast<int>(data.lstCD.size());
    // The fixed deal of level 2 has nine tiles and would not fit a borrowed board of another size;
    // the deal must follow the board's slots.
    EXPECT_THAT(level.RandomSort(level.GetLevelAllType(data.typeCount, slots)), testing::SizeIs(slots));
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
}

TEST_F(LevelFiles, LevelsPastTheLastFileBorrowFromAllTheFallbacks) {
    std::set<int> borrowed;
    for (int i = 0; i < 60; ++i) borrowed.insert(LoadLevel(kLastLevelFile + 1, random).data.id);
    // At least 46 different files in 60 draws leaves room for 14 repeats, but not for a choice
    // from a small group.
    EXPECT_GT(borrowed.size(), 45u);
    EXPECT_GE(*borrowed.begin(), kFirstFallbackFile);
}

TEST_F(LevelFiles, EveryFileIsSoundAndUnlikeTheOthers) {
    std::set<std::multiset<std::pair<float, float>>> shapes;
    for (int number = 1; number <= kLastLevelFile; ++number) {
        SCOPED_TRACE(LevelFileName(number));
        const LevelData level = Shipped(number);
        EXPECT_LE(level.lstCD.size(), 144u);
        ExpectSoundGeometry(level, ArtSetOf(number));
        // A fallback file can be borrowed by a level that shows the other art set, so its covers
        // and margins must hold for both tile sizes.
        if (number >= kFirstFallbackFile && UsesFirstArtSet(number)) ExpectSoundGeometry(level, kSecondArtSet);

        // Measured in half tiles, grid positions are whole numbers, and boards laid for different
        // tile sizes can be compared.
        const float halfTile = ArtSetOf(number).tileSize / 2;
        std::multiset<std::pair<float, float>> shape;
        for (const CubeData& slot : level.lstCD) shape.emplace(slot.vc.x / halfTile, slot.vc.y / halfTile);
        for (const auto& [x, y] : shape) {
            EXPECT_TRUE(x == std::round(x) && y == std::round(y)) << "off the grid";
            // Counts are compared because tiles may be stacked on one spot: two at x = 3 need two
            // at x = -3. The centre column mirrors itself, as -0 equals 0.
            EXPECT_EQ(shape.count({x, y}), shape.count({-x, y})) << "not symmetric";
        }
        EXPECT_TRUE(shapes.insert(shape).second);
    }
}

TEST_F(LevelFiles, TheGeneratorGivesTheShippedFiles) {
    levelgen::LevelGenerator generator(levelgen::kShippedSeed);
    // The whole level is compared, so a generator that draws anything differently no longer
    // matches the files.
    for (int number = 1; number <= 10; ++number) EXPECT_EQ(generator.Make(number), Shipped(number)) << number;
}

TEST_F(LevelFiles, PlainPlayWinsTheTutorial) {
    for (int number = 1; number <= kLastTutorialLevel; ++number) {
        const CoverGraph beneath = CoverGraphOf(Shipped(number).lstCD);
        // The tutorial deal is fixed and the player draws no random numbers, so one game per level
        // settles it.
        EXPECT_TRUE(ReferencePlayerWins({beneath, InOrder(TutorialDeal(number), TutorialOrder(number))})) << number;
    }
}

// Both ends of the level range belong to the band, and its mean win rate may equal either limit.
struct Band {
    int first;
    int last;
    double leastMean;
    double mostMean;
};

class Difficulty : public LevelFiles, public testing::WithParamInterface<Band> {};

TEST_P(Difficulty, TheReferencePlayerWinsItsShare) {
    constexpr int kDeals = 120;
    const Band band = GetParam();
    double mean = 0;
    double worst = 1;
    int hardest = band.first;
    for (int number = band.first; number <= band.last; ++number) {
        const double rate = WinRate(Shipped(number), kDeals, random);
        // The floor holds for each level by itself, 30 wins in 120 deals, so one very hard level
        // cannot hide behind an easy band.
        EXPECT_GE(rate, 0.25) << "level " << number;
        // Each rate is added already divided by the number of levels, 45 for the band 16 to 60, so
        // the sum ends as the mean.
        mean += rate / (band.last - band.first + 1);
        if (rate < worst) {
            worst = rate;
            hardest = number;
        }
    }
    EXPECT_GE(mean, band.leastMean);
    EXPECT_LE(mean, band.mostMean);
    fmt::print("levels {} to {}: mean {:.3f}, hardest {} at {:.3f}\n", band.first, band.last, mean, hardest, worst);
}

INSTANTIATE_TEST_SUITE_P(Levels, Difficulty,
                         testing::Values(Band{6, 15, 0.90, 1}, Band{16, 60, 0.70, 0.90}, Band{61, 200, 0.55, 0.75},
                                         Band{201, 444, 0.40, 0.60}));

TEST(ReferencePlayer, PrefersATripleThenTheTrayThenTheBoardThenTheTop) {
    const struct {
        std::vector<int> types;
        int taken;
        int choice;
    } cases[] = {
        {{1, 1, 2, 2, 2, 3}, 1, 4},
        {{1, 1, 2, 2, 3}, 1, 1},
        {{2, 2, 3}, 0, 1},
        {{2, 3, 4}, 0, 2},
    };
    for (const auto& c : cases) {
        // An empty cover graph leaves each tile free, so the choice depends on types and slot
        // order alone.
        const CoverGraph flat(c.types.size());
        SimulatedBoard board(flat, c.types);
        // With slot 0 taken, the tray holds a 1. In the first case three 2s on the board beat its
        // partner in slot 1, and the topmost of them, slot 4, is chosen; in the second there are
        // just two, so slot 1 wins.
        for (int slot = 0; slot < c.taken; ++slot) board.Take(slot);
        EXPECT_EQ(ReferenceChoice(board), c.choice) << testing::PrintToString(c.types);
    }
}

}  // namespace
}  // namespace tilewyrm
