#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "framework/record/SaveFile.h"
#include "standin/backend/LocalServer.h"
#include "support/DriverProcess.h"
#include "support/EngineTest.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

namespace tilewyrm {
namespace {

constexpr int64_t kCoins = 100;
constexpr int64_t kBundleCoins = 180;
constexpr char kBundle[] = "\"UIShop/BG/Scroll View/Viewport/Content/bgNewBiePack/btnNewBiePack\"";
/// The first toast on the screen.
constexpr char kToast[] = "TipsCanvas/FontText/FontText";
/// Longer than the game waits before it writes a due save again.
constexpr char kRetry[] = "wait 4";

/// The starter bundle, bought in the driver's own process while the disk is full and a second device on the account
/// has logged in last, so that the server refuses the uploads: the disk gets room again, and the game is killed.
class FullDiskPurchaseTest : public testing::Test {
protected:
    FullDiskPurchaseTest() {
        auto options = backend::BackendOptions::For(FindResourceFolder(), serverData.Path());
        options.clock = [] { return kTestClock; };
        server.emplace(std::move(options));
    }

    void SetUp() override {
        if (!disk.Mounted()) GTEST_SKIP() << disk.Failure();
    }

    std::unique_ptr<DriverProcess> LogIn(const TempFolder& device) {
        auto game = std::make_unique<DriverProcess>(device.Path(), server->Address(), kTestClock);
        for (int waited = 0; game->Do("record")["record"]["uid"] == "" && waited < 30; ++waited) game->Do("wait 1");
        game->Do("wait 1");
        return game;
    }

    static int64_t SavedCoins(const TempFolder& device) {
        return DecodeSave(ReadFile(device.Path() / "Data.txt").value_or("")).value_or(PlayerData{}).coin;
    }

    TempFolder serverData, first, second;
    SmallDisk disk{first.Path()};
    std::optional<backend::LocalServer> server;
};

TEST_F(FullDiskPurchaseTest, TheBundleIsThereAfterRoomReturnsAndAKill) {
    {
        auto game = LogIn(first);
        game->Do("set isFinishGuide true");
        game->Do("set curLevel 8");
        game->Do(fmt::format("set coin {}", kCoins));
        game->Quit();
    }
    auto game = LogIn(first);
    copy_file(first.Path() / "guest-id", second.Path() / "guest-id");
    LogIn(second)->Quit();

    disk.Set(SmallDisk::Fault::Full);
    game->Do("tap UIMain/bgNavigation/Navigationbox/toggleShop");
    game->Do("wait 0.5");
    game->Do(std::string("tap ") + kBundle);
    game->Do("wait 0.5");
    game->Do("tap SdkOverlay/btnOk");
    game->Do("wait 0.5");
    EXPECT_EQ(game->Do("record")["record"]["coin"], kCoins + kBundleCoins);
    EXPECT_EQ(SavedCoins(first), kCoins);
    EXPECT_EQ(game->Do(std::string("node ") + kToast)["text"], "Progress cannot be saved until the device has room");

    disk.Set(SmallDisk::Fault::None);
    game->Do(kRetry);
    EXPECT_EQ(SavedCoins(first), kCoins + kBundleCoins) << "once there is room";
    game->Kill();

    game = LogIn(first);
    EXPECT_EQ(game->Do("record")["record"]["coin"], kCoins + kBundleCoins) << "after the kill";
    game->Quit();
    EXPECT_EQ(SavedCoins(first), kCoins + kBundleCoins) << "in the save after the kill";
}

}  // namespace
}  // namespace tilewyrm
