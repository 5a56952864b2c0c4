/*
 * Drives the Gallery scene through taps, pointer strokes and emitted keys, then checks node texts,
 * scales, child counts and pixel colours. The fixture's constructor starts the scene; Show picks
 * an exhibit by its tab and sets the path prefix that At, Stroke and Seen build on, so a test
 * calls Show before any of them. Strokes and colour probes count from the middle of the shown
 * stage.
 */
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LineRenderer.h"
#include "support/GameTest.h"

namespace tilewyrm {
namespace {

using testing::ElementsAre;

class GalleryTest : public GameTest {
protected:
    GalleryTest() {
        options.scene = "Gallery";
        Start();
    }

    // The tab and the frame's child share the exhibit's name. The prefix ends in a slash, so
    // callers append a relative path, and "../caption" reaches the caption beside the stage.
    void Show(const std::string& exhibit) {
        Tap("Gallery/page/tabs/" + exhibit);
        stage = "frame/" + exhibit + "/stage/";
    }

    Node& At(const std::string& path) { return driver->Resolve(stage + path); }

    /// Presses at the first point and moves through the others; they count from the middle of the exhibit.
    void Stroke(const std::vector<Vec2>& points) {
        // Read once before the press, so the whole stroke keeps one origin even if the exhibit
        // moves its nodes.
        const Vec2 middle = At(".").Position();
        driver->PressAt(middle + points.front());
        // The first point is visited again after the press, so a single point makes a tap that
        // lasts one frame. The list must not be empty, as front() needs an element.
        for (const Vec2 point : points) {
            Pointer::Instance().MoveTo(middle + point);
            driver->RunFrames(1);
        }
        driver->Release();
    }

    void Key(const std::string& key) {
        Keyboard::Instance().keyPressed.Emit(key);
        driver->RunFrames(2);
    }

    Color Seen(Vec2 point) {
        // Draws first, so that the colour read belongs to the present state and not to an earlier
        // picture.
        driver->Picture().Draw();
        return driver->Picture().ColorAt(At(".").Position() + point);
    }

    std::string stage;
};

TEST_F(GalleryTest, EveryExhibitRunsAndDrawsWithoutAnError) {
    // The names come from the tabs themselves, so an added exhibit is covered too; the assertion
    // keeps an empty list from passing unnoticed.
    const std::vector<std::string> exhibits = Do("node Gallery/page/tabs")["children"];
    ASSERT_FALSE(exhibits.empty());
    for (const std::string& exhibit : exhibits) {
        Show(exhibit);
        EXPECT_NE(TextOf(stage + "../caption"), "") << exhibit;
        EXPECT_GT(driver->Picture().Draw(), 0) << exhibit;
    }
}

TEST_F(GalleryTest, AMouseDragPinches) {
    Show("Pinch");
    Stroke({{50, 0}, {100, 0}, {250, 0}});
    // 250 / 100 = 2.5: the scale matches the last distance over the second one, not over the 50 of
    // the press, which would give 5.
    EXPECT_FLOAT_EQ(At("picture").Scale().x, 2.5f);
}

TEST_F(GalleryTest, TheStarTakesTapsOnlyInsideItsOutline) {
    Show("Polygon");
    // Three taps must split into two hits and one miss; only the totals are checked, not which
    // point missed.
    for (const Vec2 point : {Vec2(0, 50), Vec2(0, 300), Vec2(0, -150)}) Stroke({point});
    EXPECT_EQ(TextOf(stage + "hits/number"), "2");
    EXPECT_EQ(TextOf(stage + "misses/number"), "1");
}

TEST_F(GalleryTest, EachPressDrawsANewLineFromRedToBlue) {
    Show("Lines");
    // Four points are given, and Stroke visits the first twice, yet the line must have three: a
    // pointer that stays in place adds none.
    Stroke({{-300, 0}, {0, 200}, {0, 200}, {300, 0}});
    Stroke({{-300, -200}, {300, -200}});
    const auto lines = At(".").GetAllInChildren<LineRenderer>();
    ASSERT_EQ(lines.size(), 3u) << "the template and two lines";
    EXPECT_EQ(lines[1]->Points().size(), 3u);
    EXPECT_EQ(lines[2]->Points().size(), 2u);
    // Probes 10 units inside each end of the second line; only the red channel is compared, high
    // at the start and low at the end.
    EXPECT_GT(Seen({-290, -200}).r, 0.8f);
    EXPECT_LT(Seen({290, -200}).r, 0.3f);
}

TEST_F(GalleryTest, ScratchesAddUpUntilTheKeyR) {
    Show("Scratch");
    // A line from the first stroke's end (250, 260) to the second's start (300, -60) would pass x
    // = 259 or so at y = 200, close to `between`, so its colour shows whether the strokes were
    // joined.
    const Vec2 upper{0, 260}, lower{0, -60}, between{250, 200};
    const Color foil[] = {Seen(upper), Seen(lower), Seen(between)};
    Stroke({{-300, 260}, {-250, 260}, {250, 260}});
    Stroke({{300, -60}, {250, -60}, {-250, -60}});
    EXPECT_NE(Seen(upper), foil[0]);
    EXPECT_NE(Seen(lower), foil[1]);
    EXPECT_EQ(Seen(between), foil[2]) << "two strokes are not joined";
    Key("r");
    EXPECT_EQ(Seen(upper), foil[0]);
    EXPECT_EQ(Seen(lower), foil[1]);
}

TEST_F(GalleryTest, TheEffectBrowserFollowsTapsAndKeys) {
    Show("Effects");
    std::vector<std::string> names;
    const auto note = [&] { names.push_back(TextOf(stage + "name")); };
    note();
    Do("tap " + stage + "UI-arrow-left");
    EXPECT_GT(At("UI-arrow-left").Scale().x, 1);
    note();
    Key("x");
    note();
    Do("tap " + stage + "UI-arrow-right");
    note();
    Key("left");
    note();
    // The names in step order: the left arrow wraps from 1 to 3, x wraps forward to 1, the right
    // arrow gives 2, and the left key goes back to 1.
    EXPECT_THAT(names, ElementsAre("[1] Fireworks", "[3] Hearts", "[1] Fireworks", "[2] Fountain", "[1] Fireworks"));

    // Children from this index on are spawned effects. Three inputs follow but only two effects
    // are expected: the stroke at (0, 300) leaves none behind.
    const int templates = At("BG").ChildCount();
    Stroke({{0, 300}});
    EXPECT_FALSE(Shown(stage + "Instructions"));
    Stroke({{-200, 100}});
    Key("space");
    ASSERT_EQ(At("BG").ChildCount(), templates + 2);
    EXPECT_EQ(At("BG").Child(templates).LocalPosition(), Vec2(-200, 100));
    EXPECT_EQ(At("BG").Child(templates + 1).Position(), Vec2(0));
}

TEST_F(GalleryTest, WhatSlidesOffThePlankRestsInTheBowlAndTheRestIsDrained) {
    Show("Physics");
    for (const Vec2 point : {Vec2(410, 0), Vec2(-200, 250), Vec2(180, 100)}) Stroke({point});
    Wait(6);
    ASSERT_EQ(At("dropped").ChildCount(), 2);
    for (const Node* resting : At("dropped").Children()) EXPECT_TRUE(At(".").WorldRect().Contains(resting->Position()));
    EXPECT_GE(std::stoi(TextOf(stage + "bumps/number")), 4);
    // This draw takes in whatever is still due, so the next one tells only what changed in the
    // half second between.
    driver->Picture().Draw();
    Wait(0.5);
    EXPECT_EQ(driver->Picture().Draw(), 0) << "bodies at rest draw nothing";
}

TEST_F(GalleryTest, TheGiftRestsThreeSecondsBetweenPlays) {
    Show("Replay");
    // One play at 4.2 seconds and two at 4.6: the second play must begin within that 0.4 second
    // window.
    Wait(4.2);
    EXPECT_EQ(TextOf(stage + "plays/number"), "1");
    Wait(0.4);
    EXPECT_EQ(TextOf(stage + "plays/number"), "2");
}

TEST_F(GalleryTest, EachOlderScreenOpensAndLeadsBack) {
    Show("Screens");
    // Each button is paired with the taps that lead back, in order; btnPass goes deepest, through
    // a level and its settings.
    const std::pair<std::string, std::vector<std::string>> trips[] = {
        {"btnFail", {"UILevelFail/no"}},
        {"btnSetting", {"UILevelSetting/bg/toHome", "UIAreYouSure/BG/btnQuit"}},
        {"btnPass",
         {"UILevelPass/BG/btnContinue", "UILevel/bg/btnSetting", "UIGameSetting/bg/btnFeedback",
          "UIDeductStamina/BG/btnQuit"}},
        {"btnOnlyDragon", {"UIOnlyDragon/btnBack"}},
    };
    for (const auto& [button, wayBack] : trips) {
        Tap(stage + button);
        for (const std::string& step : wayBack) {
            WaitFor(step);
            Wait(1);
            Tap(step);
        }
        // The next trip taps a button on the same stage, so the gallery has to be back first.
        WaitFor("Gallery/page");
    }
}

TEST_F(GalleryTest, ALayoutThatLacksItsPageIsAnErrorAndNoCrash) {
    Layout::InstantiateText(R"({"Gallery": {}})", "bare.json", Scene::Instance().Root());
    driver->RunFrames(1);
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("bare.json")));
}

}  // namespace
}  // namespace tilewyrm
