/*
 * Plays the network test screen as a user would, typing into its fields and tapping its buttons,
 * and judges each press by the lines it logs. The buttons build on each other: logging in,
 * fetching the server list and entering a server come before saving and loading. Downloads are
 * steered by writing an update list and bundles below `server/content` in the data folder, and are
 * then checked by the files and sprites they leave. The last test checks the download name rule
 * against the files of a started game.
 */
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "server/Network.h"
#include "server/client/SafePath.h"
#include "server/extras/ClientSnapshot.h"
#include "server/extras/NetworkTest.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

namespace tilewyrm {
namespace {

using OrbenoFW::Network;
using testing::HasSubstr;
using testing::Not;

class TestScreenTest : public GameTest {
protected:
    TestScreenTest() {
        options.scene = "NetworkTest";
        Launch();
        Wait(0.1);
    }

    void Type(const std::string& field, const std::string& text) { Do("type NetworkTest/bg/" + field + " " + text); }

    /// Gives what the press has logged, each line ended by a line break.
    std::string Press(const std::string& button) {
        // Remembering the count leaves out earlier lines, so a message from a previous press
        // cannot satisfy the check of this one.
        const size_t before = log.lines.size();
        Tap("NetworkTest/bg/" + button);
        std::string logged;
        for (size_t line = before; line < log.lines.size(); ++line) logged += log.lines[line] + "\n";
        return logged;
    }
};

TEST_F(TestScreenTest, EveryButtonDoesItsWorkAndNoSecretIsShown) {
    EXPECT_EQ(Press("btnlogser"), "请先获取服务器列表\n");
    EXPECT_EQ(Press("btnuploadpm"), "请先获取服务器时间\n请先获取服务器时间\n");
    Type("userField", "ann@home");
    Type("pwdField", "hunter2");
    Type("inNickname", "Ann");
    Type("inLibaoCard", "WELCOME");
    EXPECT_EQ(TextOf("NetworkTest/bg/pwdField/text"), "•••••••");

    // The order is part of the test. The first login finds no account and registers one, so
    // registering again reports that it exists and the next login simply succeeds. The first
    // `btnNickname` press finds no save and makes one, which the second then reads.
    const std::pair<const char*, const char*> presses[] = {
        {"loginBtn", "登陆失败\n注册并登陆成功\n"},
        {"regBtn", "帐号已存在\n"},
        {"loginBtn", "登陆成功\n"},
        {"serlistBtn", R"("code":"s6")"},
        {"btnlogser", R"("secret":"***")"},
        {"btnNickname", "当前区服没有档案\n存档成功:{\"code\":1}\n创角成功: {\"code\":1}\n"},
        {"btnNickname", R"("gamedata_pwd":"***")"},
        {"btnLibaoCard", R"("data":{"C1":100})"},
        {"btnGetTime", R"("isWeekReset":true)"},
        {"btnuploadpm", "{\"code\":1}\n{\"code\":1}\n"},
        {"btngetpm", "查询分组赛排行榜\n{\"code\":1,\"list\":[{\"pm_id\":2,\"pm_sid\":\"s11\",\"pm_nickname\":\"Ann\""},
        {"btnGetMail", "获取公告内容\n{\"code\":1"},
        {"btngetexcel", R"("level":101)"},
        {"btngethuodong", R"({"code":1)"},
        {"btnappstore", "VIEW dat=market://details?id=org.tilewyrm.game pkg=com.android.vending"},
        {"pauseBtn", "暂停下载\n"},
        {"pauseBtn", "继续下载\n已接收数据: "},
        {"startBtn", "已接收数据: "},
    };
    for (const auto& [button, logged] : presses) EXPECT_THAT(Press(button), HasSubstr(logged)) << button;
    Press("btncheckversion");
    EXPECT_EQ(Network::GetCacheTime("updatetest"), 1);
    EXPECT_EQ(TextOf("NetworkTest/bg/SliderValue"), "100%");
    EXPECT_TRUE(ReadFile(data.Path() / "treasures.bundle") == Resources::Read("server/files/treasures.bundle"));

    Network& net = Network::instance();
    std::string uploaded;
    // Copied before the load below, because a load replaces the save password in the user data
    // with the one from its reply.
    const std::string secrets[] = {"ann@home", "hunter2", net.token, net.userdata.secret, net.userdata.savepwd};
    net.LoadData<Json>([&](bool, const Json&, const auto& record) { uploaded = record.value().dump(); });
    Wait(0.1);
    // Shows that the save was really read, without which the absence of the secrets in it would
    // prove nothing.
    EXPECT_THAT(uploaded, HasSubstr(R"("uid":"s11")"));
    for (const std::string& secret : secrets) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
        EXPECT_THAT(uploaded, Not(HasSubstr(secret)));
    }

    // The account exists by now, so a failed login is reported and does not lead to a registration
    // as the first one did.
    Type("pwdField", "wrong");
    EXPECT_THAT(Press("loginBtn"), HasSubstr("密码不正确"));
}

TEST_F(TestScreenTest, TheSampleSaveHoldsTheVersionThatItsRequestSends) {
    Type("userField", "ann@home");
    Type("pwdField", "hunter2");
    for (const char* button : {"loginBtn", "serlistBtn", "btnlogser"}) Press(button);
    ASSERT_THAT(Press("btnNickname"), HasSubstr("存档成功"));

    // The load takes the version that the save request sent, as the server keeps it, beside the blob.
    Network& net = Network::instance();
    std::optional<OrbenoFW::ClientSnapshot> stored;
    net.LoadData<OrbenoFW::ClientSnapshot>([&](bool, const Json&, auto record) { stored = std::move(record); });
    Wait(0.1);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(net.userdata.savever, 1);
    // The version inside the blob must equal the one sent beside it. Packing the blob before
    // raising the version would leave it one behind, at 0.
    EXPECT_EQ(stored->userdata.savever, net.userdata.savever);
}

TEST_F(TestScreenTest, TheSampleBundleFillsTheGridAndFurtherSpritesAreDropped) {
    EXPECT_EQ(Press("btndownloadab"), "bundles/treasures.bundle 下载完毕\n全部下载完毕\n");
    // The second press finds the bundle already there, so it logs no download of its own and the
    // grid keeps its sprites.
    EXPECT_EQ(Press("btndownloadab"), "全部下载完毕\n");
    const auto images = Scene::Instance().Find("NetworkTest/bg/ImgGrid")->GetAllInChildren<Image>();
    EXPECT_EQ(images.front()->GetSprite().Name(), "assets/treasures/ruby.svg");
    EXPECT_EQ(images.back()->GetSprite().Name(), "assets/treasures/rose.svg");
}

TEST_F(TestScreenTest, AnUpdateListMayNameAnyFileButTheGamesOwn) {
    const std::string bundle = Resources::Read("server/files/treasures.bundle").value();
    // All three hold the same content, so whether one is accepted depends on its name alone.
    for (const char* file : {"data.bundle", "Server.ab", "cave.bundle"})
        data.Write("server/content/files/" + std::string(file), bundle);
    const auto list = [&](int updtime, const std::string& entries) {
        data.Write("server/content/configs/updatetest.json",
                   fmt::format(R"({{"updtime": {}, "data": [{}]}})", updtime, entries));
    };

    list(2, R"({"ver": 1, "abname": "data.bundle"}, {"ver": 1, "abname": "Server.ab"})");
    EXPECT_EQ(Press("btndownloadab"), "data.bundle 下载完毕\nServer.ab 下载完毕\n全部下载完毕\n");
    EXPECT_TRUE(ReadFile(data.Path() / "Server.ab") == bundle);
    const auto images = Scene::Instance().Find("NetworkTest/bg/ImgGrid")->GetAllInChildren<Image>();
    EXPECT_EQ(images.front()->GetSprite().Name(), "assets/treasures/ruby.svg");

    // One entry that would replace the save's backup spoils the list, and the refusal says which.
    const std::optional<std::string> backup = ReadFile(data.Path() / "Databak.txt");
    // The harmless entry comes first on purpose: `cave.bundle` must still be missing afterwards,
    // so the whole list has to be checked before the first download starts.
    list(3, R"({"ver": 1, "abname": "cave.bundle"}, {"ver": 1, "abname": "Databak.txt"})");
    EXPECT_EQ(Press("btndownloadab"), "a download may not be stored as \"Databak.txt\"\n");
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "cave.bundle"));
    EXPECT_EQ(ReadFile(data.Path() / "Databak.txt"), backup);
}

TEST_F(TestScreenTest, NoDownloadIsWrittenThroughALink) {
    namespace fs = std::filesystem;
    const std::string bundle = Resources::Read("server/files/treasures.bundle").value();
    data.Write("server/content/files/cave.bundle", bundle);
    const TempFolder outside;
    outside.Write("kept", "outside");
    // A link at the partial file's place is replaced by a new file; one at the bundle's, or on the way, is refused.
    const struct {
        const char* link;
        const char* abname;
        fs::path target;
        bool downloaded;
    } cases[] = {
        {"cave.bundle.temp", "cave.bundle", outside.Path() / "missing", true},
        {"cave.bundle.temp", "cave.bundle", outside.Path() / "kept", true},
        {"cave.bundle", "cave.bundle", outside.Path() / "missing", false},
        {"art", "art/cave.bundle", outside.Path(), false},
    };
    int updtime = 2;
    for (const auto& [link, abname, target, downloaded] : cases) {
        SCOPED_TRACE(fmt::format("{} -> {}", link, target.string()));
        fs::create_symlink(target, data.Path() / link);
        data.Write("server/content/configs/updatetest.json",
                   fmt::format(R"({{"updtime": {}, "data": [{{"ver": 1, "abname": "{}"}}]}})", updtime++, abname));
        EXPECT_EQ(Press("btndownloadab").ends_with("全部下载完毕\n"), downloaded);
        EXPECT_EQ(ReadFile(outside.Path() / "kept"), "outside");
        // "kept" must remain the sole entry. Writing through the link to "missing" would create
        // that file, and writing through "art" would put `cave.bundle` here, making two.
        EXPECT_EQ(std::distance(fs::directory_iterator(outside.Path()), {}), 1);
        EXPECT_EQ(ReadFile(data.Path() / abname) == bundle, downloaded);
        // Removes the link itself, not its target. It goes before the bundle, whose path may lead
        // through it: with "art" still in place, the next line would reach into the outside
        // folder. The bundle must go too, as the third case puts a link under its name.
        fs::remove(data.Path() / link);
        fs::remove(data.Path() / abname);
    }
}

using DataFolderTest = GameTest;

TEST_F(DataFolderTest, NoDownloadMayReplaceAFileThatTheGameWrites) {
    Start();
    Start();  // The second start makes the backup.
    // Walks what the game has really written instead of a list of names, so a file that a later
    // change adds at the start is covered too. Folders are visited as well and must be refused
    // likewise.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
        EXPECT_EQ(OrbenoFW::SafePath(entry), std::nullopt);
    }
}

}  // namespace
}  // namespace tilewyrm
