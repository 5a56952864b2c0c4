/*
 * Pins the small text, time, random and geometry helpers to exact results, mostly at the values
 * where their output changes form. The tests are independent of each other, but the clock test
 * relies on the engine's fixed test time. The last one checks that a list survives the trip to
 * JSON and back.
 */
#include "framework/util/Utility.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/scene/Scene.h"
#include "framework/extras/SerializeList.h"
#include "support/EngineTest.h"

namespace tilewyrm {
namespace {

using UtilityTest = EngineTest;

TEST_F(UtilityTest, CountdownTextsChangeFormAtTheirSeams) {
    const std::pair<int, const char*> cases[] = {{-75, "0:00:-75"},   {-5, "0:00:-05"}, {0, "0:00:00"},
                                                 {59, "0:00:59"},     {60, "0:01:00"},  {3725, "1:02:05"},
                                                 {86399, "23:59:59"}, {86400, "1d0h"},  {90061, "1d1h"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Utility::GetTimeFormat(seconds, true), text);
    // Without the day form the whole days are dropped, not turned into hours: 90061 - 86400 = 3661
    // s, which is 1:01:01.
    EXPECT_EQ(Utility::GetTimeFormat(90061, false), "1:01:01");

    EXPECT_EQ(Utility::GetMinutes(59.9f), "0mins");
    EXPECT_EQ(Utility::GetMinutes(3599), "59mins");
    EXPECT_EQ(Utility::GetMinutes(5400), "1hours30mins");
}

TEST_F(UtilityTest, ClocksAndDistancesDropTheirFractions) {
    // The clock counts whole seconds, so 1.9 s moves it by 1. Likewise 500 - 381 = 119 s is one
    // minute, and 86399 s is not yet a day.
    Advance(1.9);
    EXPECT_EQ(Utility::GetTime(), kTestClock + 1);
    EXPECT_EQ(Utility::GetSubMinutes(500, 381), 1);
    EXPECT_EQ(Utility::GetSubDays(0, 86399), 0);
    // The date is shown in local time, so the day and hour depend on the machine's time zone and
    // the pattern leaves them open.
    EXPECT_THAT(Utility::ConvertLongToDateTime(kTestClock + 7), testing::MatchesRegex("2027-01-0[67] ..:..:07"));
}

TEST_F(UtilityTest, AnEmailAddressIsTheWholeText) {
    for (const char* good : {"a.b-c_d@mail.example.org", "a@b.co", "a@b.museum", "a@b.abcdefgh"}) {
        EXPECT_TRUE(Utility::CheckEmail(good)) << good;
    }
    // These fail for a one-letter ending, a space in front, an underscore in the domain, an empty
    // user part, a second address and a missing dot, among others.
    for (const char* bad : {"", " ", "a@b.c", " a@b.co", "a@b_c.co", "@b.co", "a@b.co c@d.co", "a@co"}) {
        EXPECT_FALSE(Utility::CheckEmail(bad)) << bad;
    }
}

TEST_F(UtilityTest, ANicknameIsLettersDigitsAndIdeographs) {
    // The last good name is made of U+4E00 and U+9FA5, the two ends of the accepted ideographs.
    // Accented letters, kana and bytes that are not UTF-8 are refused below.
    for (const char* good : {"Alice7", "小龙", "一龥"}) EXPECT_TRUE(Utility::CheckNickName(good)) << good;
    for (const char* bad : {"", "a b", "a_b", "é", "りゅう", "Ł", "a\xff"}) {
        EXPECT_FALSE(Utility::CheckNickName(bad)) << bad;
    }
}

TEST_F(UtilityTest, DigitFilters) {
    EXPECT_EQ(Utility::RemoveNumber("a1b2"), "ab");
    EXPECT_EQ(Utility::RemoveNotNumber("a1龙2"), "12");
    // Text without digits gives "0" instead of an empty string, so the result can still be read as
    // a number.
    EXPECT_EQ(Utility::RemoveNotNumber("ab"), "0");
}

TEST_F(UtilityTest, RandomCodesUseEveryLengthAndCharacter) {
    std::set<size_t> lengths;
    std::set<char> characters;
    // Codes have at least 8 characters, so 500 of them give 4000 or more draws. That makes a
    // missing length or character very unlikely, though the test remains random.
    for (int i = 0; i < 500; ++i) {
        const std::string code = Utility::CreateRandomCode();
        lengths.insert(code.size());
        characters.insert(code.begin(), code.end());
    }
    EXPECT_THAT(lengths, testing::ElementsAre(8, 9, 10, 11, 12, 13, 14, 15));
    EXPECT_EQ(characters, std::set(Utility::str.begin(), Utility::str.end()));
}

TEST_F(UtilityTest, ANodesCentreIsFoundWhateverItsPivot) {
    Node& parent = Scene::Instance().Create("parent");
    parent.SetPosition({100, 200});
    parent.SetScale(2);
    Node& node = parent.CreateChild("node");
    node.SetSize({40, 20});
    node.SetPivot({0, 1});
    node.SetLocalPosition({5, 5});
    // With its pivot at the top left, the node's centre lies (20, -10) from it, at (25, -5) in the
    // parent. Scaled by 2 that is (50, -10), and adding the parent's (100, 200) gives (150, 190).
    EXPECT_EQ(Utility::Clear_Pivot_Offset(node), Vec2(150, 190));
}

TEST(SerializeList, WrapsAListInAnObject) {
    const std::string text = SerializeList::ListToJson<int>({1, 2, 3});
    EXPECT_EQ(text, R"({"target":[1,2,3]})");
    EXPECT_THAT(SerializeList::ListFromJson<int>(text), testing::ElementsAre(1, 2, 3));
    EXPECT_THROW(SerializeList::ListFromJson<int>("[1"), Error);
}

}  // namespace
}  // namespace tilewyrm
