/*
 * Drives the settings panel, and the avatar and feedback panels it opens, by node path, then
 * compares the shown texts and pictures with the live record, the saved record and the SDK call
 * log. The fixture starts at level 4, leaves the settings panel open and empties the SDK log, so
 * tests begin from there and close the panel when they need a fresh opening or the level entry
 * beneath it. Names get the closest look: what counts as blank, how long a name may grow, and what
 * survives when the server refuses or the panel is gone.
 */
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/MusicManager.h"
#include "framework/panels/UIController.h"
#include "framework/record/RecordBounds.h"
#include "framework/settings/PlayerName.h"
#include "framework/settings/UIFeedback.h"
#include "support/GameTest.h"
#include "support/ScriptedServer.h"

namespace tilewyrm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// A row holds a name, whether it counts as empty, and its one-line form. The two results are
// independent: a blank name still comes back from OneLineName with its characters. Control
// characters turn into one space apiece, so "\r\n\t" gives three spaces and U+0085 gives one.
TEST(PlayerName, IsNoneWhenNothingInItShowsAndIsShownOnOneLineInWholeClusters) {
    const auto times = [](const std::string& text, size_t count) {
        std::string repeated;
        for (size_t i = 0; i < count; ++i) repeated += text;
        return repeated;
    };
    // Each of these reads as a single character: an e with two combining marks (5 bytes), and
    // three emoji held together by two U+200D (18 bytes). A cut that counted bytes or code points
    // would split them, so their rows pin the limit to whole clusters.
    const std::string marked = "e\u0302\u0303", family = "👨\u200D👩\u200D👧";
    const struct {
        std::string name;
        bool isEmpty;
        std::string shown;
    } names[] = {
        {"", true, ""},
        {"   ", true, "   "},
        {"\u200F\u200E\u061C", true, "\u200F\u200E\u061C"},
        {"\u3000\u00A0\u2060\U000E0041\u3164", true, "\u3000\u00A0\u2060\U000E0041\u3164"},
        {"\r\n\t", true, "   "},
        {"two\nlines\tand\u0085more", false, "two lines and more"},
        {"\u200Fתנין", false, "\u200Fתנין"},
        {times("x", 40), false, times("x", kLongestShownName)},
        {times(marked, 40), false, times(marked, kLongestShownName)},
        {times(family, 40), false, times(family, kLongestShownName)},
    };
    for (const auto& expected : names) {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(IsEmptyName(expected.name), expected.isEmpty);
        EXPECT_EQ(OneLineName(expected.name), expected.shown);
    }
}

class SettingsScreensTest : public GameTest {
protected:
    SettingsScreensTest() {
        StartAtLevel(4);
        Tap("UIMain/Top/btnSetting");
        // Reading the SDK log also empties it. This call throws away what starting the game has
        // logged, so that exact comparisons in the tests see their own events.
        SdkCalls();
    }

    // The settings panel must be open and the path must lead to a T, because the result of Bind is
    // dereferenced unchecked. Fetch the widget again after a restart instead of keeping the
    // reference.
    template <class T>
    static T& Widget(const char* path) {
        return *UIController::Instance().PanelList.at(UIPanelType::UIGameSetting)->Bind<T>(path);
    }

    // Music is told from sound effects by its loop flag, so a click sound that is still playing
    // does not count.
    static bool IsMusicPlaying() {
        return std::ranges::any_of(MusicManager::Instance()->GetNode().GetAllInChildren<AudioSource>(),
                                   [](const AudioSource* source) { return source->loop && source->IsPlaying(); });
    }

    // Needs the settings panel open, and stops before the OK button so that the caller decides how
    // to submit. The name goes into the command as it stands; one made of blanks has to bring its
    // own quotes.
    void TypeName(const std::string& name) {
        Tap("UIGameSetting/bg/btnChangeName");
        Do("type UIAvatar/BG/inputName " + name);
    }
};

TEST_F(SettingsScreensTest, SwitchesChangeTheRecordAndShowItAfterARestart) {
    Tap("UIGameSetting/bg/toggleSound");
    EXPECT_FALSE(Player().audio);
    // Switching sound off must leave the music alone, as the two switches are separate.
    EXPECT_TRUE(IsMusicPlaying());
    Tap("UIGameSetting/bg/toggleMusic");
    EXPECT_FALSE(IsMusicPlaying());
    Tap("UIGameSetting/bg/toggleVibrator");
    EXPECT_FALSE(Player().isVibrator);

    // After the restart the toggles are built anew, so their state has to come from what was
    // stored.
    Start();
    Tap("UIMain/Top/btnSetting");
    for (const char* path : {"bg/toggleSound", "bg/toggleMusic", "bg/toggleVibrator"}) {
        EXPECT_FALSE(Widget<Toggle>(path).IsOn()) << path;
    }
    EXPECT_FALSE(IsMusicPlaying());
    // Turning the switch on must start the music at once, without another restart, although the
    // game started silent.
    Tap("UIGameSetting/bg/toggleMusic");
    EXPECT_TRUE(IsMusicPlaying());
}

TEST_F(SettingsScreensTest, ALanguageIsReportedOnceAndReachesEveryScreen) {
    // Opening the panel a second time first matters: a handler added per opening would report the
    // language twice and break the single-event check below.
    Tap("UIGameSetting/bg/btnClose");
    Tap("UIMain/Top/btnSetting");
    Tap("UIGameSetting/bg/dropDownLanguage");
    Tap("UIGameSetting/bg/dropDownLanguage/list/1");
    EXPECT_THAT(SdkCalls(), ElementsAre("Event CUSTOM Language TW"));
    EXPECT_EQ(TextOf("UIGameSetting/bg/dropDownLanguage/txtLanague"), "繁體中文");
    EXPECT_EQ(TextOf("UIGameSetting/bg/btnFeedback/txtFeedback"), "回饋");
    // The main screen was built before the language changed, so this text has to be updated in
    // place.
    EXPECT_EQ(TextOf("UIMain/bgNavigation/Navigationbox/toggleLevel/txtLevel"), "關卡");
}

TEST_F(SettingsScreensTest, DuringALevelTheLastButtonOffersToLeave) {
    Tap("UIGameSetting/bg/btnClose");
    Tap("UILevelEntry/BG/Bottom/btnStart");
    Wait(2);
    Tap("UILevel/bg/btnSetting");
    // The same button serves for feedback outside a level; within one, both its text and its
    // action change.
    EXPECT_EQ(TextOf("UIGameSetting/bg/btnFeedback/txtFeedback"), "QUIT");
    Tap("UIGameSetting/bg/btnFeedback");
    EXPECT_THAT(Screens(), Contains("UIDeductStamina"));
}

TEST_F(SettingsScreensTest, FeedbackIsSentOnceAndAFollowUpServesOneOpening) {
    int followUps = 0;
    Tap("UIGameSetting/bg/btnFeedback");
    UIController::Instance().GetUI<UIFeedback>(UIPanelType::UIFeedback)->SetInfo([&] { ++followUps; });
    Do("type UIFeedback/bg/inputFeedback \"more dragons\"");
    // Two taps in a row on the submit button must yield one event.
    Do("tap UIFeedback/bg/btnSubmit");
    Tap("UIFeedback/bg/btnSubmit");
    EXPECT_THAT(SdkCalls(), ElementsAre("Event CUSTOM comment more dragons"));

    Tap("UIGameSetting/bg/btnFeedback");
    Tap("UIFeedback/bg/btnClose");
    EXPECT_THAT(SdkCalls(), ElementsAre());
    // The panel has now been opened and left twice. A count of 1 shows that the callback given to
    // the first opening was dropped before the second.
    EXPECT_EQ(followUps, 1);
}

TEST_F(SettingsScreensTest, AnAvatarAloneIsSavedWithoutRenaming) {
    const std::string name = Player().name;
    Tap("UIGameSetting/bg/btnChangeName");
    Tap("UIAvatar/BG/trsIconGrid/icon3");
    // Picking a second icon must clear the mark on the first, since one icon at most is selected.
    Tap("UIAvatar/BG/trsIconGrid/icon12");
    EXPECT_FALSE(Shown("UIAvatar/BG/trsIconGrid/icon3/imgSelect"));
    EXPECT_TRUE(Shown("UIAvatar/BG/trsIconGrid/icon12/imgSelect"));
    Tap("UIAvatar/BG/btnOk");
    EXPECT_THAT(Screens(), Not(Contains("UIAvatar")));
    EXPECT_EQ(Saved().icon, 12);
    EXPECT_EQ(Saved().name, name);
    EXPECT_EQ(Widget<Image>("bg/bgHead/imgHead").GetSprite().Name(), "Image/Avatar/Avatar12");

    // Number 12 has a picture of its own, whereas 99 has none and falls back to Avatar1.
    Do("set icon 99");
    EXPECT_EQ(Widget<Image>("bg/bgHead/imgHead").GetSprite().Name(), "Image/Avatar/Avatar1");
}

TEST_F(SettingsScreensTest, AnAcceptedNameIsKeptEvenIfTheScreenHasGone) {
    TypeName("Alice");
    Tap("UIAvatar/BG/btnOk");
    EXPECT_THAT(Screens(), Not(Contains("UIAvatar")));
    EXPECT_EQ(TextOf("UIGameSetting/bg/txtName"), "Alice");

    TypeName("Bob");
    // The panels are removed right after the tap, before the wait, so saving the name must not
    // depend on the avatar panel still existing.
    Do("tap UIAvatar/BG/btnOk");
    UIController::Instance().RemoveAllPanel();
    Wait(1);
    EXPECT_EQ(Saved().name, "Bob");
}

TEST_F(SettingsScreensTest, TheLongestNameThatTheFieldTakesIsWithinTheNamesBound) {
    // Sixteen dragons of 4 bytes fit the field's 16 clusters; families of four, 25 bytes each, stop at the bytes.
    const struct {
        std::string_view cluster;
        size_t kept;
    } cases[] = {{"🐉", 16}, {"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", kMostNameBytes / 25}};
    for (const auto& [cluster, kept] : cases) {
        // Repeats the cluster until the text is just past the byte bound, so the input is too long
        // by bytes whichever cluster is used.
        std::string name;
        while (name.size() <= kMostNameBytes) name += cluster;
        TypeName(name);
        Tap("UIAvatar/BG/btnOk");
        EXPECT_LE(Saved().name.size(), kMostNameBytes);
        // For dragons this is the first 16 * 4 = 64 bytes. For families the division by 25 rounds
        // down, so the last family that would cross the bound is dropped whole rather than cut.
        EXPECT_EQ(Saved().name, name.substr(0, kept * cluster.size())) << cluster;
    }
}

TEST_F(SettingsScreensTest, ATakenNameClearsTheFieldAndChangesNothing) {
    const std::string name = Player().name;
    ScriptedServer server;
    server.Reply(R"({"code":-1})");
    TypeName("Alice");
    Tap("UIAvatar/BG/btnOk");
    // A visible placeholder means two things: the field has been emptied, and the panel is still
    // open for another try.
    EXPECT_TRUE(Shown("UIAvatar/BG/inputName/placeholder"));
    EXPECT_EQ(Player().name, name);
}

TEST_F(SettingsScreensTest, ANameThatShowsNothingIsRefusedAsAnEmptyOneIs) {
    const std::string name = Player().name;
    ScriptedServer server;
    // The scripted answer would accept a name, so a refusal below has to come from the game
    // itself.
    server.Reply(R"({"code":1})");
    for (const char* blank : {"   ", "\u200F\u200E", "\u3000\u00A0", "\u2060\u200B\u061C", "\u2067\u2069", "\u3164"}) {
        SCOPED_TRACE(blank);
        // The quotes make the blanks one argument of the command and do not become part of the
        // name.
        TypeName(fmt::format("\"{}\"", blank));
        Tap("UIAvatar/BG/btnOk");
        EXPECT_THAT(Screens(), Not(Contains("UIAvatar")));
        EXPECT_EQ(Saved().name, name);
    }
    // An unchanged record alone could hide a name that was sent and then ignored, so the requests
    // are searched as well.
    for (const auto& request : server.TakeRequests()) EXPECT_FALSE(request.query.contains("nickname"));
}

TEST_F(SettingsScreensTest, TheOwnNameIsShownOnOneLineAndAsNoneWhenNothingInItShows) {
    // The text is escaped twice, once for the command and once for the value, so that a real line
    // break, tab and U+0085 reach the record.
    Do(R"(set name "\"two\\nlines\\tand\\u0085more\"")");
    EXPECT_EQ(TextOf("UIGameSetting/bg/txtName"), "two lines and more");
    Tap("UIGameSetting/bg/btnChangeName");
    EXPECT_EQ(TextOf("UIAvatar/BG/txtName"), "two lines and more");
    Do(R"(set name "\"\\u200F \\u2066\"")");
    EXPECT_EQ(TextOf("UIAvatar/BG/txtName"), "My Name");
}

TEST_F(SettingsScreensTest, AnAvatarToggleTakesItsNumberFromItsName) {
    const auto make = [](const char* name) {
        // Doubled braces are literal ones for fmt; the single pair takes the name.
        const auto layout = fmt::format(R"({{"name": "{}", "Toggle": {{}}, "GameSettingToggle": {{}}}})", name);
        return Layout::InstantiateText(layout, "picker", UIController::UICanvas()).Get<Toggle>();
    };
    // The number counts from zero while icons count from one, so "4" selects icon 5. A name that
    // is not wholly a number, such as "4th", logs an error.
    Toggle* fifth = make("4");
    make("4th");
    Wait(0.1);
    fifth->SetOn(true);
    EXPECT_EQ(Player().icon, 5);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("4th")));
}

}  // namespace
}  // namespace tilewyrm
