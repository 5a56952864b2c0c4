/*
 * Builds the ItemDragon prefab in a scene and checks what it shows: which rigs and sprites its
 * attributes select, how its hands and eyes are timed, and what reaches the pixels of an offscreen
 * drawing. The fixture makes one dragon for each test; a test gives it attributes or part levels,
 * moves time on and reads the result back through the scene's nodes. The committed art, the radar
 * and the spotlight are covered too, the last through an alias of the same fixture.
 */
#include <set>

#include "arena/Components.h"
#include "arena/dragon/ItemDragon.h"
#include "arena/dragon/Radar.h"
#include "arena/rank/Spotlight.h"
#include "dragon-art/DragonArt.h"
#include "engine/core/Resources.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Figure.h"
#include "engine/ui/Image.h"
#include "engine/window/Offscreen.h"
#include "support/EngineTest.h"

namespace tilewyrm {
namespace {

using Names = std::vector<std::string>;

class DragonFigureTest : public EngineTest {
protected:
    DragonFigureTest() {
        // The arena components have to be registered first, because the prefab on the next line is
        // built from them.
        RegisterArenaComponents(ComponentRegistry::Instance());
        dragon = Layout::Instantiate("UIPrefab/ItemDragon", Scene::Instance().Root()).Get<ItemDragon>();
    }

    /// Each rig that is shown, with its skin.
    Names Rigs() const {
        Names rigs;
        for (auto* rig : dragon->GetNode().GetAllInChildren<AnimatedFigure>()) {
            if (rig->IsActiveAndEnabled()) rigs.push_back(rig->GetNode().Name() + " " + rig->GetSkeleton()->SkinName());
        }
        return rigs;
    }
    // A rig counts as playing while track 0 of its animations holds an entry, so a rig that has
    // come to rest gives false.
    bool Playing(const std::string& rig) const {
        return dragon->Bind<AnimatedFigure>("Ground/Figure/" + rig)->Animations().Current(0) != nullptr;
    }
    std::string SpriteOf(const std::string& image) const {
        return dragon->Bind<Image>("Ground/Figure/" + image)->GetSprite().Name();
    }

    // Belongs to the scene; the fixture only points at it.
    ItemDragon* dragon;
};

// Every value sits on a different level, so a part wired to the wrong attribute shows the wrong
// number: 30 gives horn 3, 150 gives hands 15, 110 gives body 11, 50 gives wings 5, and 70 gives 7
// for both head and eyes.
TEST_F(DragonFigureTest, EachAttributeDrivesItsOwnPart) {
    AttributeList attributes{30, 150, 110, 50, 70};
    dragon->SetData(attributes);
    EXPECT_EQ(Rigs(), (Names{"aniWings1 5", "aniLeft1 15", "aniRight1 15", "aniEyes 7"}));
    EXPECT_EQ(SpriteOf("Head/imgLeftHorn"), "Image/Dragon/Horn/3");
    EXPECT_EQ(SpriteOf("imgBody"), "Image/Dragon/Body/11");
    EXPECT_EQ(SpriteOf("Head/imgHead"), "Image/Dragon/Head/7");
    EXPECT_EQ(dragon->Bind<Node>("Ground/imgShadow")->Scale(), Vec2(0.5f));

    // Both values are the last of their level, so one point more moves the hands from 15 to 16 and
    // the wings from 5 to 6, which also swaps in the second rig of each. RefreshData gets no list:
    // the dragon has to read the change from the caller's own.
    ++attributes[Attribute::Defence];
    ++attributes[Attribute::Agility];
    dragon->RefreshData();
    EXPECT_EQ(Rigs(), (Names{"aniWings2 6", "aniLeft2 16", "aniRight2 16", "aniEyes 7"}));
}

TEST_F(DragonFigureTest, TheRightHandFollowsTheLeftOnlyInACombo) {
    // An attribute of 200 puts the hands on level 18, past the change of rig at 16, which is why
    // the paths below name aniLeft2 and aniRight2.
    dragon->SetData(AttributeList{1, 200, 1, 1, 1});
    for (const bool combo : {false, true}) {
        dragon->Attack(combo);
        Advance(0.2);
        EXPECT_TRUE(Playing("trsLeftHand/aniLeft2"));
        EXPECT_FALSE(Playing("trsRightHand/aniRight2"));
        // The right hand starts between 0.2 and 0.3 seconds after the left. The full second
        // afterwards lets the attack end before the next round.
        Advance(0.1);
        EXPECT_EQ(Playing("trsRightHand/aniRight2"), combo);
        Advance(1);
    }
}

TEST_F(DragonFigureTest, BlinksAtOnceAndThenEveryTwoToFourSeconds) {
    std::set<long> gaps;
    double last = 0;
    for (bool blinking = false; Time::Now() < 60;) {
        Frames(1);
        const bool was = std::exchange(blinking, Playing("Head/aniEyes"));
        // Only the change from resting to blinking counts, so a blink that lasts many frames is
        // one entry. The first gap is measured from time zero and rounds to 0; the later ones must
        // round to 2, 3 or 4, and each of these has to turn up within the minute.
        if (blinking && !was) gaps.insert(std::lround(Time::Now() - std::exchange(last, Time::Now())));
    }
    EXPECT_EQ(gaps, (std::set<long>{0, 2, 3, 4}));
}

TEST_F(DragonFigureTest, EveryLevelAndExtremeMixFillsItsBoxWithoutLeavingIt) {
    // These set neighbouring parts to opposite extremes, where a large part meets a small one; the
    // loop below adds one even mix for each level.
    std::vector<PartLevels> mixes{{30, 30, 1, 30, 30}, {1, 1, 30, 1, 1}, {1, 30, 1, 1, 30}, {30, 1, 30, 1, 1}};
    for (int level = 1; level <= kMaxPartLevel; ++level) mixes.push_back({level, level, level, level, level});
    Offscreen screen({135, 240});
    const Rect box = dragon->GetNode().WorldRect();
    constexpr float kPixel = 8;
    for (const PartLevels& mix : mixes) {
        dragon->SetPartLvs(mix);
        screen.Draw();
        // The background is sampled above the scanned area, which ends at y = 500, and any point
        // of another colour counts as dragon.
        const Color empty = screen.ColorAt({0, 900});
        Rect drawn;
        for (float y = -500; y < 500; y += kPixel) {
            for (float x = -532; x < 532; x += kPixel) {
                if (screen.ColorAt({x, y}) != empty) drawn = drawn.Including({x, y});
            }
        }
        // The dragon may overhang its box by three samples, 24 units, on each side. The
        // intersection equals the drawn area only if that lies wholly within the limit, and the
        // height check then catches a dragon that is drawn too small.
        const Rect allowed{box.min - 3 * kPixel, box.max + 3 * kPixel};
        EXPECT_EQ(drawn.Intersection(allowed), drawn) << testing::PrintToString(mix);
        EXPECT_GT(drawn.Size().y, box.Size().y * 0.75f) << testing::PrintToString(mix);
    }
}

TEST_F(DragonFigureTest, TheCommittedArtIsWhatTheGeneratorDraws) {
    size_t bytes = 0;
    for (const auto& [path, content] : art::GenerateDragonArt()) {
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files' contents.
        EXPECT_TRUE(Resources::Read(path) == content) << path << " is stale: run tilewyrm-dragon-art resources";
        bytes += content.size();
    }
    EXPECT_LT(bytes, 2'000'000u);
}

TEST_F(DragonFigureTest, ARadarGrowsJustPastItsTargets) {
    auto& radar = Scene::Instance().Create("radar").Add<Radar>();
    radar.speed = 60;
    radar.SetRadarNum(AttributeList{10, 20, 30, 40, INT64_MAX});
    Advance(1);
    // The first tip has passed its target of 10 by about one at most and stopped. The last has a
    // target it cannot reach, so after one second at speed 60 it is still growing, at 60.
    EXPECT_NEAR(Length(radar.Tips()[0]), 10.5, 0.6);
    EXPECT_NEAR(radar.Tips()[4].y, 60, 1);
}

using SpotlightTest = DragonFigureTest;

TEST_F(SpotlightTest, DarkensEverythingButItsCircleWithoutASeam) {
    Node& root = Scene::Instance().Root();
    Layout::InstantiateText(R"({"anchor": "fill", "Image": {}})", "paper", root);
    auto& light = *Layout::InstantiateText(R"({"anchor": "fill", "Spotlight": {"color": "#00000080"}})", "mask", root)
                       .Get<Spotlight>();
    light.SetCenter({203, -101});
    light.SetRadius(81);
    Offscreen screen({270, 480});
    screen.Draw();
    for (float y = -300; y < 100; y += 4) {
        for (float x = 0; x < 400; x += 4) {
            const float distance = Length(Vec2(x, y) - light.Center());
            // The ring around the radius of 81 is left out, as the edge may blend there. Within it
            // the white paper keeps red at 1; beyond it black with alpha 0x80, about one half,
            // leaves 0.5.
            if (distance > 70 && distance < 92) continue;
            ASSERT_NEAR(screen.ColorAt({x, y}).r, distance <= 70 ? 1 : 0.5, 0.03) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace tilewyrm
