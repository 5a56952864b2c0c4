#include "framework/text/Language.h"

#include "framework/record/DataManager.h"
#include "framework/text/GetSystemLanguageWrapper.h"
#include "framework/text/LanguageType.h"
#include "framework/util/Utility.h"
#include "support/EngineTest.h"

namespace tilewyrm {
namespace {

using LanguageTest = EngineTest;

TEST_F(LanguageTest, EveryTextIsTranslatedWithItsPlaceholder) {
    constexpr int kLastInAllLanguages = 94;
    int id = 0;
    for (const Class_Language& row : Language::list()) {
        ASSERT_EQ(row.id, ++id);
        std::vector texts{row.CN, row.TW, row.EN};
        if (id <= kLastInAllLanguages) {
            texts.insert(texts.end(), {row.VN, row.ID, row.TH, row.IT, row.RU, row.DE, row.ES, row.PT, row.FR, row.JP,
                                       row.KR, row.TR});
        }
        for (const std::string& text : texts) {
            EXPECT_NE(text, "") << id;
            EXPECT_EQ(text.find("$a") != std::string::npos, id == 38 || id == 136) << id;
        }
    }
    EXPECT_EQ(id, 137);
}

TEST_F(LanguageTest, EveryLanguageButChineseReadsEnglish) {
    EXPECT_EQ(Utility::GetLanguage(1, 0), "装扮");
    EXPECT_EQ(Utility::GetLanguage(1, 1), "裝扮");
    for (const int language : {2, 5, -1, 99}) EXPECT_EQ(Utility::GetLanguage(1, language), "Dressing");
    EXPECT_EQ(Utility::GetLanguage(240), "");

    Player().curLanguage = 1;
    EXPECT_EQ(Utility::GetLanguageWithNumber(TextId::kLevelNumber, 12), "第12關");
}

TEST_F(LanguageTest, LocalesMatchWholeOrByTheirChineseBeginning) {
    const std::pair<const char*, int> cases[] = {{"zh-Hant-TW", 1}, {"zh-Hant", 1}, {"zh-TW", 0}, {"zh-Hans-SG", 0},
                                                 {"en-CN", 2},      {"ja-JP", 2},   {"ZH", 2},    {"", 2}};
    for (const auto& [tag, language] : cases) EXPECT_EQ(TextLanguageOf(LanguageOfLocale(tag)), language) << tag;
    EXPECT_EQ(LanguageOfLocale("es-419"), LanguageType::ES);
}

TEST_F(LanguageTest, LanguagesGoByTheirOwnNames) {
    const char* names[] = {"简体中文",  "English", "繁体中文", "Tiếng Việt", "русский",  "Español",  "한국인",
                           "Indonesia", "Deutsch", "",         "日本語",     "français", "italiano", "português",
                           "Türk",      ""};
    for (int type = 0; type < std::ssize(names); ++type) {
        EXPECT_EQ(GetSystemLanguageWrapper::CurClassText(type), names[type]);
    }
    EXPECT_EQ(GetSystemLanguageWrapper::CurClassText(-1), "");
    Player().curLanguage = 1;
    EXPECT_EQ(GetSystemLanguageWrapper::CurClassText(0), "簡體中文");
}

}  // namespace
}  // namespace tilewyrm
