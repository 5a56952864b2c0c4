#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/graphics/PictureStore.h"
#include "engine/graphics/Renderer.h"
#include "support/GameTest.h"

namespace tilewyrm {
namespace {

using namespace std::chrono_literals;

constexpr int kPatientFrames = 60 * 60;
constexpr int kWalkSteps = 16;
/// Long enough for an open or close animation to end.
constexpr int kSettleFrames = 30;
constexpr char kTabs[] = "UIMain/bgNavigation/Navigationbox/toggle";

/// A frame that has to make large art itself keeps it in the picture store; art made ahead goes there another way.
class PreparedArtTest : public GameTest {
protected:
    Renderer& GetRenderer() { return driver->Picture().GetRenderer(); }

    size_t StoredPictures() {
        PictureStore::Settle();
        std::error_code missing;
        const auto entries = std::filesystem::directory_iterator(data.Path() / "pictures", missing);
        return missing ? 0 : std::distance(begin(entries), end(entries));
    }

    /// Draws every frame, as a window does, and gives the art made ahead the time a window waits between frames.
    void DrawFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            driver->RunFrames(1);
            driver->Picture().Draw();
        }
    }

    /// And then until what opened or closed stands still.
    void DrawUntilPrepared() {
        for (int frame = 0; GetRenderer().IsPreparing(); ++frame) {
            ASSERT_LT(frame, kPatientFrames) << "the art was not prepared in time";
            DrawFrames(1);
            std::this_thread::sleep_for(1ms);
        }
        DrawFrames(kSettleFrames);
    }

    /// Draws without playing until the art asked for is ready, as a screen that waits for seconds gives it time to be.
    void AwaitPreparedWithoutPlaying() {
        for (int frame = 0; GetRenderer().IsPreparing(); ++frame) {
            ASSERT_LT(frame, kPatientFrames * 10) << "the art was not prepared in time";
            driver->Picture().Draw();
            std::this_thread::sleep_for(1ms);
        }
    }

    /// Taps, draws the first frame of what opens, and tells how much large art that frame had to make.
    size_t MadeByTheFirstFrame(const std::string& path) {
        const size_t before = PictureStore::KeptCount();
        driver->Tap(driver->Resolve(path));
        driver->Picture().Draw();
        return PictureStore::KeptCount() - before;
    }
};

TEST_F(PreparedArtTest, TheScreensOfTheHubHaveTheirArtBeforeTheirFirstFrame) {
    StartAtLevel(12);
    DrawFrames(1);
    const size_t ofTheHub = StoredPictures();
    ASSERT_GT(PictureStore::KeptCount(), 0) << "the hub shows no large art";
    DrawUntilPrepared();
    EXPECT_GT(StoredPictures(), ofTheHub) << "nothing was made ahead";

    // Each step opens a screen from the hub, and may come back to it after another.
    const std::vector<std::vector<std::string>> steps = {
        {std::string(kTabs) + "Dragon"},
        {std::string(kTabs) + "Shop"},
        {std::string(kTabs) + "Rank"},
        {std::string(kTabs) + "Level"},
        {std::string(kTabs) + "Level", "UIMain/Top/btnSetting", "UIGameSetting/bg/btnClose"},
    };
    std::mt19937 random(27);
    for (int step = 0; step < kWalkSteps; ++step) {
        const auto& taps = steps[std::uniform_int_distribution<size_t>(0, steps.size() - 1)(random)];
        for (const std::string& tap : taps) {
            SCOPED_TRACE(fmt::format("step {}: {}", step, tap));
            DrawUntilPrepared();
            EXPECT_EQ(MadeByTheFirstFrame(tap), 0);
        }
    }
}

TEST_F(PreparedArtTest, TheWayIntoABattleHasItsArtBeforeItsFirstFrame) {
    StartAtLevel(12);
    Do("set PKCount 1");
    DrawUntilPrepared();
    EXPECT_EQ(MadeByTheFirstFrame(std::string(kTabs) + "Dragon"), 0);
    DrawUntilPrepared();
    EXPECT_EQ(MadeByTheFirstFrame("UIDragon/BG/Bottom/TrsBtnGroup/btnFight"), 0);
    DrawUntilPrepared();

    // The matching opens once the confirm dialog has closed.
    const size_t before = PictureStore::KeptCount();
    driver->Tap(driver->Resolve("UIBattleTips/BG/btnYes"));
    for (int frame = 0; !Shown("UIMatching"); ++frame) {
        ASSERT_LT(frame, kPatientFrames);
        DrawFrames(1);
    }
    EXPECT_EQ(PictureStore::KeptCount(), before);
}

// The matching screen waits seconds for an opponent, and the battle as long for its end: long enough to have the art
// of what follows in memory, so that no frame from there to the result reads a large picture from the disk.
TEST_F(PreparedArtTest, NoFrameFromTheMatchingToTheResultMakesOrReadsLargeArt) {
    StartAtLevel(12);
    Do("set PKCount 1");
    DrawUntilPrepared();
    driver->Tap(driver->Resolve(std::string(kTabs) + "Dragon"));
    DrawUntilPrepared();
    driver->Tap(driver->Resolve("UIDragon/BG/Bottom/TrsBtnGroup/btnFight"));
    DrawUntilPrepared();
    driver->Tap(driver->Resolve("UIBattleTips/BG/btnYes"));
    for (int frame = 0; !Shown("UIMatching"); ++frame) {
        ASSERT_LT(frame, kPatientFrames);
        DrawFrames(1);
    }
    AwaitPreparedWithoutPlaying();

    const auto isResult = [this] { return Shown("UIBattleVictory") || Shown("UIBattleFailde"); };
    const size_t before = GetRenderer().Pictures().LargeMadeCount();
    bool battleWaited = false;
    for (int frame = 0; !isResult(); ++frame) {
        ASSERT_LT(frame, kPatientFrames);
        DrawFrames(1);
        // The battle's first frame asks for its results' art, made while the battle is played.
        if (Shown("UIBattle") && !std::exchange(battleWaited, true)) AwaitPreparedWithoutPlaying();
    }
    DrawFrames(1);
    EXPECT_TRUE(battleWaited) << "no battle was shown";
    EXPECT_EQ(GetRenderer().Pictures().LargeMadeCount(), before);
}

}  // namespace
}  // namespace tilewyrm
