#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "framework/manager/GameManager.h"
#include "framework/rules/KeptGrants.h"
#include "framework/util/Durations.h"
#include "server/Network.h"
#include "support/HardshipTest.h"

namespace tilewyrm {
namespace {

constexpr int kWeek = 7 * kDay;
constexpr int64_t kYear = 365 * int64_t{kDay};
constexpr int kLevel = 8;
constexpr int64_t kCoins = 100;
constexpr int64_t kBundleCoins = 180;
constexpr int64_t kFirstPlacePrize = 1000;
constexpr int kFirstPrizeHours = 6;
/// Seconds of unlimited lives that the game time of a start may take.
constexpr double kSlack = 60;
/// More answers than any of these scenes asks for.
constexpr size_t kMany = 200;
constexpr char kBundle[] = "\"UIShop/BG/Scroll View/Viewport/Content/bgNewBiePack/btnNewBiePack\"";
/// What the server says to a device when another has logged in to the account since.
constexpr char kAnotherDeviceSaves[] = R"({"code": -2})";

/// `AheadOfFailedUploads`: every upload fails, and a level won since leaves the local record ahead of the copy.
enum class Trouble { LateLogin, FailedUploads, LostAcks, SecondDevice, AheadOfFailedUploads };
/// A purchase, a prize claimed, or a prize offered and left for the next start.
enum class Gift { Purchase, Prize, PrizeLeft };

struct Case {
    Trouble trouble;
    Gift gift;
    int restarts;
};

std::string NameOf(const Case& scene) {
    static constexpr const char* kTroubles[] = {"LateLogin", "FailedUploads", "LostAcks", "SecondDevice",
                                                "AheadOfFailedUploads"};
    static constexpr const char* kGifts[] = {"Purchase", "Prize", "PrizeLeft"};
    return fmt::format("{}{}Restarts{}", kTroubles[static_cast<int>(scene.trouble)],
                       kGifts[static_cast<int>(scene.gift)], scene.restarts);
}

/// A player at level 8 with 100 coins, whose cloud copy is as far, buys the starter bundle or is offered a week's first
/// prize while the server does not hear of it, and comes back once or twice.
class KeptGrantsTest : public HardshipTest, public testing::WithParamInterface<Case> {
protected:
    /// A player at the test's level with its coins (see HardshipTest::StartAPlayer).
    void StartAPlayer(bool onTheBoard = true) {
        HardshipTest::StartAPlayer({fmt::format("set curLevel {}", kLevel), fmt::format("set coin {}", kCoins)},
                                   onTheBoard);
    }

    void BuyTheBundle() {
        OpenTab("Shop");
        Tap(kBundle);
        Tap("SdkOverlay/btnOk");
    }

    /// Claims whatever is offered, so that a second payment shows in the coins. Tells whether there was anything.
    bool ClaimWhatIsOffered() {
        if (!Try("tap UILastReward/bg/Btn/btnClaim")) return false;
        Wait(0.5);
        Tap("UIReceiveRewards");
        return true;
    }

    void FailUploads(const char* answer) { server.script["save"].assign(kMany, answer); }

    using Files = std::map<std::string, std::optional<std::string>>;
    /// A device without a save.
    static inline const Files kNoFiles = {{"Data.txt", std::nullopt}, {"Databak.txt", std::nullopt}};

    /// The save files as they are now.
    Files SaveFiles() {
        Files files;
        for (const char* file : {"Data.txt", "Databak.txt"}) files[file] = ReadFile(data.Path() / file);
        return files;
    }

    void PutSaveFiles(const Files& files) {
        for (const auto& [file, content] : files) {
            remove(data.Path() / file);
            if (content) data.Write(file, *content);
        }
    }

    /// The other device logs in this much later, with these save files or none, earns 400 coins, and then claims what
    /// it is offered or leaves it. Gives the coins it leaves.
    int64_t PlayElsewhere(int64_t secondsLater = 0, const Files& itsFiles = kNoFiles, bool claim = true) {
        Quit();
        const Files kept = SaveFiles();
        PutSaveFiles(itsFiles);
        server.script.clear();
        ComeBack(secondsLater);
        Player().coin += 400;
        Save();
        Wait(1);
        elsewhereClaimed = claim && ClaimWhatIsOffered();
        Wait(1);
        const int64_t coins = Player().coin;
        Quit();
        PutSaveFiles(kept);
        return coins;
    }

    bool elsewhereClaimed = false;
};

TEST_P(KeptGrantsTest, WhatWasPaidForOrWonIsThereOnceAfterEveryStart) {
    const auto [trouble, gift, restarts] = GetParam();
    StartAPlayer(gift != Gift::Purchase);

    // From here on the server hears nothing of the gift.
    const bool ahead = trouble == Trouble::AheadOfFailedUploads;
    const char* uploads = trouble == Trouble::FailedUploads || ahead ? StagedServer::kBroken
                          : trouble == Trouble::LostAcks             ? StagedServer::kCutOff
                          : trouble == Trouble::SecondDevice         ? kAnotherDeviceSaves
                                                                     : nullptr;
    if (uploads) FailUploads(uploads);
    const int level = ahead ? kLevel + 1 : kLevel;
    if (ahead) {
        Do(fmt::format("set curLevel {}", level));
        Save();
        Wait(1);
    }
    int64_t gained = 0;
    if (gift == Gift::Purchase) {
        if (trouble == Trouble::LateLogin) {
            server.script["load"].assign(2, StagedServer::kBroken);
            Quit();
            LaunchStaged();
            Wait(1);
            ASSERT_FALSE(GameManager::instance().user_NetWorkPlayData) << "the login is not late";
        }
        BuyTheBundle();
        gained = kBundleCoins;
        ASSERT_EQ(Player().coin, kCoins + gained);
        if (trouble == Trouble::LateLogin) {
            AwaitLogin();
            EXPECT_EQ(Player().coin, kCoins + gained) << "at the end of the late login";
        }
    } else if (gift == Gift::Prize) {
        ComeBack(kWeek);
        ASSERT_TRUE(ClaimWhatIsOffered());
        gained = kFirstPlacePrize;
        ASSERT_EQ(Player().coin, kCoins + gained);
    } else {
        ComeBack(kWeek);
        ASSERT_TRUE(Shown("UILastReward"));
        // Claimed at the next start.
        gained = kFirstPlacePrize;
    }
    Wait(1);

    int64_t expected = kCoins + gained;
    if (trouble == Trouble::SecondDevice) {
        const int64_t there = PlayElsewhere();
        const bool sameGift = gift != Gift::Purchase && elsewhereClaimed;
        expected = there + (sameGift ? 0 : gained);
    }
    for (int start = 1; start <= restarts; ++start) {
        SCOPED_TRACE(testing::Message() << "start " << start);
        ComeBack();
        ClaimWhatIsOffered();
        EXPECT_EQ(Player().coin, expected);
        EXPECT_EQ(Saved().coin, expected);
    }

    server.script.clear();
    Save();
    Wait(1);
    Quit();
    for (const char* file : {"Data.txt", "Databak.txt"}) remove(data.Path() / file);
    ComeBack();
    ClaimWhatIsOffered();
    EXPECT_EQ(Player().coin, expected) << "on the server";
    EXPECT_EQ(Player().curLevel, level);
    TakeOtherErrors();
}

// A device claims a prize while the server does not hear of it. Another device logs in the week after, with the
// record that both had before the prize or with none, and is offered the prize too: the one that the server shows as
// pending, or the one it asks for itself, as the server never heard of the rank. It claims it, or, when the first
// device has won a level since and its record stands, leaves it pending for that device to be offered.
TEST_F(KeptGrantsTest, APrizeClaimedOnTwoDevicesAWeekApartIsPaidOnce) {
    const struct {
        bool rankReachesServer, elsewhereHasOldRecord, aheadHere;
    } cases[] = {{true, false, false}, {true, true, false},  {false, false, false}, {false, true, false},
                 {true, true, true},   {false, false, true}, {false, true, true}};
    for (const auto& [rankReachesServer, elsewhereHasOldRecord, aheadHere] : cases) {
        {
            SCOPED_TRACE(testing::Message() << "the rank reaches the server: " << rankReachesServer
                                            << ", the other device has the old record: " << elsewhereHasOldRecord
                                            << ", this one is ahead: " << aheadHere);
            Quit();
            server.script.clear();
            PutSaveFiles(kNoFiles);
            StartAPlayer();
            Quit();
            const Files before = SaveFiles();
            if (!rankReachesServer) FailUploads(StagedServer::kBroken);
            ComeBack(kWeek);
            FailUploads(kAnotherDeviceSaves);
            ASSERT_TRUE(ClaimWhatIsOffered());
            Wait(1);
            if (aheadHere) {
                Do(fmt::format("set curLevel {}", kLevel + 1));
                Save();
                Wait(1);
            }

            const int64_t there = PlayElsewhere(kWeek, elsewhereHasOldRecord ? before : kNoFiles, !aheadHere);
            EXPECT_EQ(elsewhereClaimed, !aheadHere);
            EXPECT_EQ(there, kCoins + 400 + (aheadHere ? 0 : kFirstPlacePrize));
            ComeBack();
            ClaimWhatIsOffered();
            EXPECT_EQ(Player().coin, aheadHere ? kCoins + kFirstPlacePrize : there);
        }
    }
    TakeOtherErrors();
}

/// When a kept grant of six hours of unlimited lives was won: a weekly prize claimed once the run had heard the
/// server, or a purchase before the first time reply of its run, with that reply coming later in the run or never.
enum class Kept { AfterAReply, BeforeAReply, InARunThatNeverHeard };

// A grant of six hours of unlimited lives is kept while uploads fail. The older cloud copy wins each later login and is
// given the grant again, before that run's first time reply: its coins whole, its unlimited lives only up to their own
// end, six hours of server time after the grant, however far the device clock is off.
TEST_F(KeptGrantsTest, AKeptGrantsUnlimitedLivesRunOnlyToTheirOwnEnd) {
    const struct {
        const char* name;
        std::vector<int64_t> hoursLater;
        int64_t deviceAhead = 0;
        Kept kept = Kept::AfterAReply;
        /// How far the device clock is ahead at the later logins, when it has been set while the game was closed.
        std::optional<int64_t> deviceAheadLater = std::nullopt;
    } cases[] = {{"partly spent, one login", {4}},
                 {"partly spent, two logins", {4, 0}},
                 {"wholly spent, one login", {7}},
                 {"partly, then wholly spent", {4, 2}},
                 {"device an hour ahead, partly spent, two logins", {4, 0}, kHour},
                 {"device an hour behind, partly spent, two logins", {4, 0}, -kHour},
                 {"device an hour ahead, wholly spent", {7}, kHour},
                 {"kept before a reply, device an hour ahead", {4, 0}, kHour, Kept::BeforeAReply},
                 {"kept before a reply, device an hour behind", {4, 0}, -kHour, Kept::BeforeAReply},
                 {"kept in a run that never heard, device an hour ahead", {4, 0}, kHour, Kept::InARunThatNeverHeard},
                 {"kept in a run that never heard, device an hour behind", {4, 0}, -kHour, Kept::InARunThatNeverHeard},
                 {"kept in a run that never heard, device right", {4}, 0, Kept::InARunThatNeverHeard},
                 {"kept in a run that never heard, device a year ahead and then set right",
                  {4, 0},
                  kYear,
                  Kept::InARunThatNeverHeard,
                  0},
                 {"kept in a run that never heard, device right and then set a day behind",
                  {4, 0},
                  0,
                  Kept::InARunThatNeverHeard,
                  -kDay}};
    for (const auto& [name, hoursLater, ahead, kept, aheadLater] : cases) {
        SCOPED_TRACE(name);
        Quit();
        server.script.clear();
        int64_t deviceAhead = ahead;
        server.deviceAhead = deviceAhead;
        PutSaveFiles(kNoFiles);
        StartAPlayer();
        FailUploads(StagedServer::kBroken);
        const auto serverTime = [&] { return Device::UnixTime() - static_cast<double>(deviceAhead); };
        double end = 0;
        if (kept == Kept::AfterAReply) {
            ComeBack(kWeek);
            ASSERT_TRUE(ClaimWhatIsOffered());
            Wait(1);
            end = Player().endfreeTime;
        } else {
            // The copy is merged, and the time is not told.
            Quit();
            server.script["time"].assign(kMany, StagedServer::kBroken);
            LaunchStaged();
            for (int frame = 0; !GameManager::instance().user_NetWorkPlayData; ++frame) {
                ASSERT_LT(frame, kMany) << "the copy is not merged";
                Wait(0.25);
            }
            ASSERT_FALSE(OrbenoFW::Network::instance().clock.Heard());
            end = serverTime() + kFirstPrizeHours * kHour;
            ASSERT_TRUE(GrantAndKeep(Player(), PaymentGrantId("kept-offline"),
                                     {.coins = kFirstPlacePrize, .unlimitedHours = kFirstPrizeHours},
                                     GameManager::instance().ServerNow()));
            Save();
        }
        ASSERT_NEAR(end - serverTime(), kFirstPrizeHours * kHour, kSlack);
        if (kept == Kept::BeforeAReply) {
            server.script["time"].clear();
            AwaitLogin();
            Wait(1);
        } else if (kept == Kept::InARunThatNeverHeard) {
            Quit();
            server.script["time"].clear();
        }
        if (aheadLater) {
            // The server's time goes on as it was.
            options.clock += *aheadLater - deviceAhead;
            server.deviceAhead = deviceAhead = *aheadLater;
        }

        for (const int64_t hours : hoursLater) {
            // Half an hour more each time, so that two logins are never at one moment.
            ComeBack(hours * kHour + kHour / 2);
            const double left = std::max(0.0, end - serverTime());
            if (aheadLater) {
                // No clock tells how long the game was closed: the grant runs no longer than it gave, as a countdown
                // that stands still while the game is closed would have it.
                EXPECT_GE(Player().freeTime, left - kSlack) << hours << " hours later";
                EXPECT_LE(Player().freeTime, kFirstPrizeHours * kHour + kSlack) << hours << " hours later";
            } else {
                EXPECT_NEAR(Player().freeTime, left, kSlack) << hours << " hours later";
                EXPECT_LE(Player().endfreeTime, end + kSlack) << hours << " hours later";
            }
            EXPECT_EQ(Player().coin, kCoins + kFirstPlacePrize);
        }
    }
    TakeOtherErrors();
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const int restarts : {1, 2}) {
        for (const Trouble trouble : {Trouble::LateLogin, Trouble::FailedUploads, Trouble::LostAcks,
                                      Trouble::SecondDevice, Trouble::AheadOfFailedUploads}) {
            cases.push_back({trouble, Gift::Purchase, restarts});
            // A prize is offered only once the login has gone through.
            if (trouble != Trouble::LateLogin) {
                cases.push_back({trouble, Gift::Prize, restarts});
                cases.push_back({trouble, Gift::PrizeLeft, restarts});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Scenes, KeptGrantsTest, testing::ValuesIn(AllCases()),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace tilewyrm
