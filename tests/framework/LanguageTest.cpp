/*
 * Checks the table of texts, the language chosen for a locale tag and the names of languages, then
 * a start of the game in which Java gives no locale. Lookups without an explicit language go by
 * the player's curLanguage, so the tests set it first. The last test puts a bridge between the
 * game and the desktop SDK that answers null to one name on the way to the tag, and reads the
 * outcome from the player, a panel and the recorded SDK calls.
 */
#include "framework/text/Language.h"

#include "GameManagerFixture.h"
#include "engine/java/Java.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "framework/panels/UIBase.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "framework/text/GetSystemLanguageWrapper.h"
#include "framework/text/LanguageType.h"
#include "framework/util/Utility.h"
#include "standin/sdk/DesktopSdk.h"
#include "support/EngineTest.h"

namespace tilewyrm {
namespace {

using LanguageTest = EngineTest;

TEST_F(LanguageTest, EveryTextIsTranslatedWithItsPlaceholder) {
    // Rows 95 to 139 are checked in CN, TW and EN alone.
    constexpr int kLastInAllLanguages = 94;
    int id = 0;
    for (const Class_Language& row : Language::list()) {
        // Ids must run from 1 without a gap, because id is raised before it is compared. It ends
        // as the number of rows, which the last check uses.
        ASSERT_EQ(row.id, ++id);
        std::vector texts{row.CN, row.TW, row.EN};
        if (id <= kLastInAllLanguages) {
            texts.insert(texts.end(), {row.VN, row.ID, row.TH, row.IT, row.RU, row.DE, row.ES, row.PT, row.FR, row.JP,
                                       row.KR, row.TR});
        }
        for (const std::string& text : texts) {
            EXPECT_NE(text, "") << id;
            // The placeholder has to stand in rows 38 and 136 in every language checked, and
            // nowhere else, so a translation that drops it fails as much as one that adds it.
            EXPECT_EQ(text.find("$a") != std::string::npos, id == 38 || id == 136) << id;
        }
    }
    EXPECT_EQ(id, 139);
}

TEST_F(LanguageTest, EveryLanguageButChineseReadsEnglish) {
    EXPECT_EQ(Utility::GetLanguage(1, 0), "装扮");
    EXPECT_EQ(Utility::GetLanguage(1, 1), "裝扮");
    // Numbers outside the known languages, negative ones too, fall back to English like 2 does.
    for (const int language : {2, 5, -1, 99}) EXPECT_EQ(Utility::GetLanguage(1, language), "Dressing");
    // 240 lies past the last row, 139, so there is no row to read.
    EXPECT_EQ(Utility::GetLanguage(240), "");

    // The lookup below takes no language, so this field decides that the number is set into the
    // traditional text.
    Player().curLanguage = 1;
    EXPECT_EQ(Utility::GetLanguageWithNumber(TextId::kLevelNumber, 12), "第12關");
}

TEST_F(LanguageTest, LocalesMatchWholeOrByTheirChineseBeginning) {
    // Only a tag that begins with zh-Hant gives traditional Chinese (1); the region does not
    // count, so zh-TW gives 0. Case matters: ZH is not taken for Chinese and gives 2.
    const std::pair<const char*, int> cases[] = {{"zh-Hant-TW", 1}, {"zh-Hant", 1}, {"zh-TW", 0}, {"zh-Hans-SG", 0},
                                                 {"en-CN", 2},      {"ja-JP", 2},   {"ZH", 2},    {"", 2}};
    for (const auto& [tag, language] : cases) EXPECT_EQ(TextLanguageOf(LanguageOfLocale(tag)), language) << tag;
    // Without TextLanguageOf the result is the finer language type, so a regional Spanish tag
    // still reads as Spanish.
    EXPECT_EQ(LanguageOfLocale("es-419"), LanguageType::ES);
}

TEST_F(LanguageTest, LanguagesGoByTheirOwnNames) {
    // The index is the language type, which is numbered differently from curLanguage: type 1 is
    // English, while curLanguage 1 is traditional Chinese.
    const char* names[] = {"简体中文",  "English", "繁体中文", "Tiếng Việt", "русский",  "Español",  "한국인",
                           "Indonesia", "Deutsch", "",         "日本語",     "français", "italiano", "português",
                           "Türk",      ""};
    for (int type = 0; type < std::ssize(names); ++type) {
        EXPECT_EQ(GetSystemLanguageWrapper::CurClassText(type), names[type]);
    }
    EXPECT_EQ(GetSystemLanguageWrapper::CurClassText(-1), "");
    // A name can depend on the player's language too: type 0 is now written in traditional
    // characters.
    Player().curLanguage = 1;
    EXPECT_EQ(GetSystemLanguageWrapper::CurClassText(0), "簡體中文");
}

/// A Java object that passes calls on, and wraps the objects that it gives, but answers null to one name.
class AnswersNull final : public JavaObject {
public:
    AnswersNull(JavaObjectPtr inner, std::string nulled) : inner(std::move(inner)), nulled(std::move(nulled)) {}

    JavaValue Call(std::string_view method, const JavaArguments& arguments) override {
        // The name is compared before the inner object is asked, so a nulled call never reaches
        // it.
        return method == nulled ? JavaValue() : Wrap(inner->Call(method, arguments), nulled);
    }
    JavaValue Get(std::string_view field) override {
        return field == nulled ? JavaValue() : Wrap(inner->Get(field), nulled);
    }

    // Objects are wrapped again with the same name, so the null is found however deep in the chain
    // it is asked for. Other values, such as the tag's text, pass unchanged.
    static JavaValue Wrap(JavaValue value, const std::string& nulled) {
        if (const auto* object = std::get_if<JavaObjectPtr>(&value))
            return std::make_shared<AnswersNull>(*object, nulled);
        return value;
    }

private:
    JavaObjectPtr inner;
    std::string nulled;
};

/// The desktop's Java side, where the activity's road to its locale tag gives null at one name, as a phone may while
/// it is starting or changing its configuration.
class NullOnTheWayToTheTag final : public JavaBridge {
public:
    NullOnTheWayToTheTag(std::unique_ptr<DesktopSdk> sdk, std::string nulled)
        : sdk(std::move(sdk)), nulled(std::move(nulled)) {}

    JavaObjectPtr New(std::string_view className, const JavaArguments& arguments) override {
        return sdk->New(className, arguments);
    }
    JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArguments& arguments) override {
        return sdk->CallStatic(className, method, arguments);
    }
    JavaValue GetStatic(std::string_view className, std::string_view field) override {
        // Static fields of other classes go straight to the SDK, so the rest of the start behaves
        // as usual.
        if (className != Java::kActivityClass) return sdk->GetStatic(className, field);
        // A nulled static field ends the road here; a name further along is answered by the
        // wrapped objects.
        return field == nulled ? JavaValue() : AnswersNull::Wrap(sdk->GetStatic(className, field), nulled);
    }

private:
    std::unique_ptr<DesktopSdk> sdk;
    std::string nulled;
};

/// A panel that counts its refreshes.
struct RefreshCounter final : UIBase {
    void OnCreateUI() override {}
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
};

using DeviceLocaleTest = GameManagerFixture;

TEST_F(DeviceLocaleTest, ALocaleThatJavaDoesNotGiveReadsAsNoTagAndTheStartGoesOn) {
    for (const char* nulled : {"currentActivity", "locale", "toLanguageTag"}) {
        SCOPED_TRACE(nulled);
        Launch();
        auto sdk = std::make_unique<DesktopSdk>(DesktopLocale::Parse("zh-Hant-TW"));
        // The recorder takes the SDK by reference before the pointer is moved away. The reference
        // stays good, since the move hands over ownership and leaves the object where it is.
        sdkCalls.emplace(*sdk);
        Java::Install(std::make_unique<NullOnTheWayToTheTag>(std::move(sdk), nulled));
        ComponentRegistry::Instance().Add<RefreshCounter>("RefreshCounter");
        Node& panel = Layout::InstantiateText(R"({"RefreshCounter": {}})", "counter", Scene::Instance().Root());
        // Listed as an open panel, the counter is reached by the refresh that follows the choice
        // of language.
        UIController::Instance().PanelList[UIPanelType::UISpin] = panel;
        // Starting from 0 makes the 2 expected below a result of the frame and not a leftover.
        Player().curLanguage = 0;

        Frames(1);
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
        EXPECT_EQ(Player().curLanguage, 2);
        EXPECT_EQ(panel.Get<RefreshCounter>()->refreshes, 1);
        const Json calls = sdkCalls->Take();
        EXPECT_THAT(calls, testing::Contains(Json::parse(R"(["Event", "CUSTOM", "AutoLanguage", ""])")));
        // This call shows that the start went on past the locale step.
        EXPECT_THAT(calls, testing::Contains(Json::parse(R"(["GetInitState"])")));
    }
}

}  // namespace
}  // namespace tilewyrm
