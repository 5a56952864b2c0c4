/*
 * Plays the dragon page and the dragon preview in the running game, by taps and typed commands,
 * and checks the screen against the player's record. DragonPageTest starts on the Dragon tab,
 * where feeding, the radar, the first battle and the designer's tool are tried; the preview tests
 * open their own panel. Widget reaches into the scene for whatever the text and visibility helpers
 * cannot tell, such as levels, tips and scales.
 */
#include "arena/dragon/ItemDragon.h"
#include "arena/dragon/Radar.h"
#include "arena/extras/EditorDragonAttributes.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "framework/panels/UIController.h"
#include "support/GameTest.h"

namespace tilewyrm {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr char kFeed[] = "UIDragon/BG/Bottom/TrsBtnGroup/btnFeed";
constexpr char kTabs[] = "UIMain/bgNavigation/Navigationbox/";

template <class T>
T& Widget(const std::string& path) {
    // The path "." binds a component on the found node itself. The node must exist, since the
    // result of Find is used directly.
    return *Scene::Instance().Find(path)->Bind<T>(".");
}

class DragonPageTest : public GameTest {
protected:
    DragonPageTest() {
        StartAtLevel(4);
        OpenTab("Dragon");
    }

    static PartLevels DrawnLevels() { return Widget<ItemDragon>("UIDragon/BG/Center/ItemDragon").partLvs; }
};

TEST_F(DragonPageTest, FeedingGrowsAPartAndIsSavedAtOnce) {
    Do("set AttributesNums [10,10,10,10,10]");
    Tap(kFeed);
    // The fed attribute is drawn at random, so the order is left open: one of the five tens
    // becomes 11 and reaches level 2. Combat power is the sum, 50 + 1.
    EXPECT_THAT(DrawnLevels(), testing::UnorderedElementsAre(1, 1, 1, 1, 2));
    EXPECT_EQ(TextOf("UIDragon/BG/Bottom/trsAttributesGroup/bgCombatPower/txtCombatPower"), "51");
    EXPECT_EQ(TextOf("UIMain/Top/btnRations/txtRations"), "19");
    EXPECT_TRUE(Shown("UIDragon/BG/Center/Fx_LevelUp"));
    EXPECT_THAT(SdkCalls(), Contains(HasSubstr("Newbee_15A_SecondFeed")));
    EXPECT_EQ(Saved().AttributesNums, Player().AttributesNums);
    Wait(1.1);
    EXPECT_FALSE(Shown("UIDragon/BG/Center/Fx_LevelUp"));
}

TEST_F(DragonPageTest, RapidFeedingStopsAtTheLastRationAndLeavesNoEffectBehind) {
    // There are 20 rations for 22 taps. The last two may neither feed nor count, so combat power
    // ends at 16 + 20 = 36, and a message appears instead.
    for (int i = 0; i < 22; ++i) Do(std::string("tap ") + kFeed);
    EXPECT_EQ(Player().rations, 0);
    EXPECT_EQ(Player().combatPower, 36);
    EXPECT_EQ(Player().FeedCount, 20);
    EXPECT_THAT(Screens(), Contains("FontText"));

    Wait(1.5);
    // Taps this quick overlap their effects; once these have run out, the dragon must be the only
    // active child and the number back at its normal size.
    for (const Node* node : Widget<Node>("UIDragon/BG/Center").Children()) {
        EXPECT_EQ(node->IsActiveSelf(), node->Name() == "ItemDragon") << node->Name();
    }
    EXPECT_EQ(Widget<Node>("UIDragon/BG/Bottom/trsAttributesGroup/bgHp/txtHpNum").Scale(), Vec2(1));
}

TEST_F(DragonPageTest, TheRadarLeavesWithTheTabAndReturnsToRestAtTheAttributeRatios) {
    const auto& radar = Widget<Radar>("UIDragon/BG/Bottom/BgAnalysisChart/Radar");
    Do(std::string("tap ") + kTabs + "toggleLevel");
    EXPECT_TRUE(Shown("UIDragon")) << "it is still sliding away";
    // The radar has to go before its page does, so it is already off while the page is still
    // shown.
    EXPECT_FALSE(radar.IsActiveAndEnabled());
    Wait(1);

    Do("set AttributesNums [10,40,100,20,30]");
    OpenTab("Dragon");
    Wait(3);
    // The axes run in another order than the list: attack, agility, the fifth attribute, defence,
    // hit points. Each tip rests at its share of the largest value times 121, so 10 of 100 gives
    // 12.1.
    for (size_t axis = 0; const double share : {0.1, 0.2, 0.3, 0.4, 1.0}) {
        EXPECT_NEAR(Length(radar.Tips()[axis++]), 121 * share, 0.01);
    }
}

TEST_F(DragonPageTest, TheFirstBattleIsCountedAndAsksForConfirmation) {
    Tap("UIDragon/BG/Bottom/TrsBtnGroup/btnFight");
    EXPECT_THAT(Screens(), Contains("UIBattleTips"));
    // The battle is counted by the tap on the fight button, before the player has confirmed
    // anything.
    EXPECT_EQ(Player().battleCount, 1);
    EXPECT_THAT(SdkCalls(), Contains(HasSubstr("Newbee_15B_Secondbattle")));
}

TEST_F(DragonPageTest, ADesignersValuesRedrawTheDragon) {
    Node& tool = Layout::InstantiateText(R"({"EditorDragonAttributes": {"atk": 11, "agi": 801}})", "tool",
                                         Scene::Instance().Root());
    auto& editor = *tool.Get<EditorDragonAttributes>();
    editor.ChangeDragonData();
    // 11 is the first value of level 2, and 801 lies past the table and so gives 30. The
    // attributes left out of the text draw level 1, and the player's combat power does not take up
    // the tool's values.
    EXPECT_EQ(DrawnLevels(), (PartLevels{2, 1, 1, 30, 1}));
    EXPECT_EQ(editor.wingLv, 30);
    EXPECT_EQ(Player().combatPower, 0);
}

using DragonPreviewTest = GameTest;

TEST_F(DragonPreviewTest, TypedLevelsAreClampedAndDrawnOnConfirm) {
    Start();
    OpenPanel("UIOnlyDragon");
    const std::string input = "UIOnlyDragon/BG/inputHp";
    const std::pair<std::string, const char*> cases[] = {
        {"-3", "1"}, {"12", "12"}, {"x", "1"}, {"9999999999", "1"}, {"45", "30"}};
    for (const auto& [typed, kept] : cases) {
        Do(fmt::format("type {} {}", input, typed));
        EXPECT_EQ(TextOf(input), kept) << typed;
    }
    const auto& figure = Widget<Node>("UIOnlyDragon/BG/Stand/ItemDragon");
    const auto& body = *figure.Bind<Image>("Ground/Figure/imgBody");
    EXPECT_EQ(body.GetSprite().Name(), "Image/Dragon/Body/1");
    Tap("UIOnlyDragon/btnConfirm");
    EXPECT_EQ(body.GetSprite().Name(), "Image/Dragon/Body/30");
    EXPECT_NEAR(figure.Scale().x, 1.1, 1e-5);

    // A level that was typed but not confirmed is forgotten when the panel closes, so the field
    // shows 30 again. The references taken above are used after reopening, which relies on the
    // panel keeping its nodes.
    Do("type " + input + " 7");
    UIController::Instance().ActivePanel(UIPanelType::UIOnlyDragon, false);
    Do("open UIOnlyDragon");
    Tap("UIOnlyDragon/btnConfirm");
    EXPECT_EQ(TextOf(input), "30");
    EXPECT_EQ(body.GetSprite().Name(), "Image/Dragon/Body/30");
}

}  // namespace
}  // namespace tilewyrm
