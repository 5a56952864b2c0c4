#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "framework/manager/GameManager.h"
#include "framework/panels/UIController.h"
#include "framework/record/SaveFile.h"
#include "framework/text/TextId.h"
#include "framework/util/Durations.h"
#include "framework/util/Utility.h"
#include "server/Network.h"
#include "support/HardshipTest.h"
#include "support/LevelPlayer.h"
#include "support/SmallDisk.h"
#include "support/Soak.h"

namespace tilewyrm {
namespace {

using Fault = SmallDisk::Fault;

// A change of the record that the disk refuses stays due until the disk takes it. Nothing is reported as saved that
// was not, the player hears of both turns, and once there is room a kill loses nothing.

constexpr int kWeek = 7 * kDay;
constexpr int kLevel = 6;
/// The shop and the arena are open from here on.
constexpr int kOpenLevel = 8;
constexpr int64_t kCoins = 100;
/// More answers than any of these scenes asks for.
constexpr size_t kMany = 200;
/// Longer than the game waits before it writes a due save again.
constexpr double kRetrySeconds = 4;
/// How long a toast may take to show.
constexpr double kToastSeconds = 10;
constexpr char kBundle[] = "\"UIShop/BG/Scroll View/Viewport/Content/bgNewBiePack/btnNewBiePack\"";

enum class Gift { Purchase, Prize, WonLevel, Battle };
enum class Ending { Kill, Quit };

struct Case {
    Fault fault;
    Gift gift;
    bool roomBack;
    Ending ending;
    bool uploadsFail;
};

std::string NameOf(const Case& row) {
    static constexpr const char* kGifts[] = {"Purchase", "Prize", "WonLevel", "Battle"};
    return fmt::format("{}{}{}{}{}", NameOf(row.fault), kGifts[static_cast<int>(row.gift)],
                       row.roomBack ? "RoomBack" : "NoRoom", row.ending == Ending::Kill ? "Kill" : "Quit",
                       row.uploadsFail ? "UploadsFail" : "UploadsGo");
}

/// What the rows look at.
struct Progress {
    int64_t coin = 0;
    int curLevel = 0;
    int physical = 0;
    int64_t battleCount = 0;

    static Progress Of(const PlayerData& record) {
        return {record.coin, record.curLevel, record.physical, record.battleCount};
    }
    bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& progress, std::ostream* out) {
    *out << fmt::format("{} coins, level {}, {} lives, {} battles", progress.coin, progress.curLevel, progress.physical,
                        progress.battleCount);
}

/// The game with its data folder on a small disk of its own, against a server that can be made to fail.
class SaveFailureTest : public HardshipTest {
protected:
    SaveFailureTest() { options.dataFolder = (data.Path() / "device").string(); }

    void SetUp() override {
        if (!disk.Mounted()) GTEST_SKIP() << disk.Failure();
    }

    /// As the system ends a game: nothing of it runs any more, the save of an orderly quit included.
    void Kill() {
        Engine::Current().quitting.DisconnectAll();
        Engine::Current().backgrounded.DisconnectAll();
        Quit();
    }

    void End(Ending ending) { ending == Ending::Kill ? Kill() : Quit(); }

    /// Whether a toast with this text stands now.
    static bool Toasted(int textId) {
        const std::string text = Utility::GetLanguage(textId);
        const auto toasts = UIController::UITipsCanvas().Children();
        return std::ranges::any_of(toasts, [&](const auto& toast) {
            const Node* line = toast->Find("FontText");
            return line && line->template Get<Text>() && line->template Get<Text>()->GetText() == text;
        });
    }

    /// Runs frames until a toast with this text shows. False if none does.
    bool AwaitToast(int textId) {
        for (double waited = 0; !Toasted(textId); waited += 0.1) {
            if (waited > kToastSeconds) return false;
            Wait(0.1);
        }
        return true;
    }

    /// A player who has finished the tutorial, with 100 coins, whose save and cloud copy are as far.
    void Prepare(int level, bool ranked) {
        StartAPlayer(
            {"set isAppReviewed true", fmt::format("set curLevel {}", level), fmt::format("set coin {}", kCoins)},
            ranked);
    }

    /// Goes as far as the last tap before the gift: into the level, whose life is spent and saved then.
    void Approach(Gift gift) {
        if (gift == Gift::Purchase) OpenTab("Shop");
        if (gift == Gift::WonLevel) Tap("UILevelEntry/BG/Bottom/btnStart");
        if (gift == Gift::Battle) OpenTab("Dragon");
    }

    /// Gives the gift by real taps, up to the moment that the game saves it.
    void Give(Gift gift) {
        switch (gift) {
            case Gift::Purchase:
                Tap(kBundle);
                Tap("SdkOverlay/btnOk");
                break;
            case Gift::Prize:
                Tap("UILastReward/bg/Btn/btnClaim");
                Wait(0.5);
                Tap("UIReceiveRewards");
                break;
            case Gift::WonLevel: LevelPlayer::Win(*driver); break;
            case Gift::Battle:
                Tap("UIDragon/BG/Bottom/TrsBtnGroup/btnFight");
                Tap("UIBattleTips/BG/btnYes");
                WaitFor("UIBattleVictory", 60);
                break;
        }
    }

    /// Whether the gift outlasts the end of the game and two starts. What reached neither the disk nor the server is
    /// lost; the player was told. A won level is uploaded only as its screen is left, and a battle whose upload
    /// failed is undone by the next login, whose cloud copy of equal level wins, as a kept grant is not.
    static bool Outlasts(const Case& row) {
        const bool uploaded = !row.uploadsFail && !(row.gift == Gift::WonLevel && row.ending == Ending::Kill);
        if (row.gift == Gift::Battle) return !row.uploadsFail;
        return row.roomBack || uploaded;
    }

    /// The errors of a disk that takes nothing, which are meant to be logged, and gives the others.
    std::vector<std::string> TakeErrorsButTheDisks() {
        std::vector<std::string> errors = TakeOtherErrors();
        std::erase_if(errors, [](const std::string& error) { return error.starts_with("cannot write"); });
        return errors;
    }

    PlayerData SavedOrNone() const {
        return DecodeSave(ReadFile(std::filesystem::path(options.dataFolder) / "Data.txt").value_or(""))
            .value_or(PlayerData{});
    }

    SmallDisk disk{data.Path() / "device"};
};

class SaveFailureTable : public SaveFailureTest, public testing::WithParamInterface<Case> {};

TEST_P(SaveFailureTable, NothingIsLostOnceThereIsRoomAndThePlayerHearsOfEachTurn) {
    const auto [fault, gift, roomBack, ending, uploadsFail] = GetParam();
    const int level = gift == Gift::WonLevel ? kLevel : kOpenLevel;
    Prepare(level, gift == Gift::Prize);
    if (gift == Gift::Prize) {
        ComeBack(kWeek);
        WaitFor("UILastReward");
    }
    Approach(gift);
    Wait(1);
    const Progress before = Progress::Of(Player());
    ASSERT_EQ(Progress::Of(Saved()), before);

    if (uploadsFail) server.script["save"].assign(kMany, StagedServer::kBroken);
    disk.Set(fault);
    Give(gift);
    const Progress after = Progress::Of(Player());
    ASSERT_NE(after, before) << "the gift gave nothing";
    EXPECT_TRUE(LocalSaveIsDue());
    EXPECT_TRUE(AwaitToast(TextId::kCannotSave)) << "the player is not told that the save failed";
    EXPECT_EQ(Progress::Of(SavedOrNone()), before) << "the disk took the save after all";

    if (roomBack) {
        disk.Set(Fault::None);
        EXPECT_TRUE(AwaitToast(TextId::kSavedAgain)) << "the player is not told that the save is made";
        EXPECT_FALSE(LocalSaveIsDue());
        EXPECT_EQ(Progress::Of(Saved()), after) << "once there is room";
    } else {
        Wait(kRetrySeconds);
        EXPECT_FALSE(Toasted(TextId::kSavedAgain)) << "a save reported that was not made";
        EXPECT_TRUE(LocalSaveIsDue());
    }
    End(ending);

    // The game does not start on a data folder where it can make no file, so the disk heals before the next start.
    disk.Set(Fault::None);
    const Progress expected = Outlasts(GetParam()) ? after : before;
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(testing::Message() << "start " << start);
        ComeBack();
        EXPECT_EQ(Progress::Of(Player()), expected);
        EXPECT_EQ(Progress::Of(Saved()), expected) << "in the save";
        EXPECT_FALSE(Toasted(TextId::kCannotSave));
        Quit();
    }
    EXPECT_THAT(TakeErrorsButTheDisks(), testing::IsEmpty());
}

// A seeded walk over the disk's faults, with earnings saved in both ways, time passing, kills and quits. After every
// step: a save that is not due holds the record, and a disk that has had room for a retry's while holds it too.
TEST_F(SaveFailureTest, AWalkOverTheDisksFaultsNeitherReportsNorLosesASave) {
    constexpr Fault kFaults[] = {Fault::None, Fault::Full, Fault::ReadOnly, Fault::PinnedSave};
    RandomSource random(23);
    Launch();
    Wait(1);
    int told = 0, toldAgain = 0, ends = 0;
    double sinceHealed = 0;
    for (int step = 0; step < Soak(60, 1000) && !HasFailure(); ++step) {
        const int kind = random.Range(0, 10);
        SCOPED_TRACE(fmt::format("step {}: {} on a disk with {}", step, kind, NameOf(disk.Current())));
        if (kind < 2) {
            disk.Set(kFaults[random.Range(0, 4)]);
            sinceHealed = 0;
        } else if (kind < 5) {
            Player().coin += random.Range(1, 50);
            kind < 4 ? Save() : static_cast<void>(SaveLocally());
        } else if (kind < 8) {
            const double seconds = random.Range(0.5f, 5.f);
            Wait(seconds);
            sinceHealed += seconds;
        } else {
            const int64_t saved = SavedOrNone().coin;
            const bool orderly = kind == 8;
            const int64_t inPlay = Player().coin;
            const bool writable = disk.Current() == Fault::None;
            orderly ? Quit() : Kill();
            ++ends;
            // The game starts only where it can make a file.
            if (disk.Current() == Fault::ReadOnly) disk.Set(Fault::None);
            Launch();
            Wait(1);
            EXPECT_EQ(Player().coin, orderly && writable ? inPlay : saved) << "after the end";
        }
        told += Toasted(TextId::kCannotSave);
        toldAgain += Toasted(TextId::kSavedAgain);
        if (!LocalSaveIsDue()) {
            EXPECT_EQ(SavedOrNone().coin, Player().coin) << "reported saved";
        }
        if (disk.Current() == Fault::None && sinceHealed >= kRetrySeconds) {
            EXPECT_FALSE(LocalSaveIsDue()) << "once there is room";
            EXPECT_EQ(SavedOrNone().coin, Player().coin) << "once there is room";
        }
    }
    disk.Set(Fault::None);
    Wait(kRetrySeconds);
    EXPECT_EQ(Saved().coin, Player().coin);
    EXPECT_THAT(TakeErrorsButTheDisks(), testing::IsEmpty());
    fmt::print("games ended: {}; steps with the failure told: {}, with the save told again: {}\n", ends, told,
               toldAgain);
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const Fault fault : {Fault::Full, Fault::ReadOnly, Fault::PinnedSave}) {
        for (const Gift gift : {Gift::Purchase, Gift::Prize, Gift::WonLevel, Gift::Battle}) {
            for (const bool roomBack : {true, false}) {
                for (const Ending ending : {Ending::Kill, Ending::Quit}) {
                    for (const bool uploadsFail : {true, false}) {
                        cases.push_back({fault, gift, roomBack, ending, uploadsFail});
                    }
                }
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Rows, SaveFailureTable, testing::ValuesIn(AllCases()),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace tilewyrm
