/*
 * Checks the frame rate display by stepping the engine with frames of chosen lengths and reading
 * the texts the counter shows. In a development build it builds a view whose readout and benchmark
 * results are toggled with backspace; otherwise it only applies the frame rate to the screen.
 */
#include "server/extras/FPSCounter.h"

#include "engine/input/Keyboard.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace tilewyrm::OrbenoFW {
namespace {

class FPSCounterTest : public EngineTest {
protected:
    void Run(int frames, float framesPerSecond) {
        // Step takes seconds, so a rate of 50 becomes frames of 0.02 s.
        for (int i = 0; i < frames; ++i) engine->Step(1 / framesPerSecond);
    }

    /// "" while it is hidden.
    std::string Shown(const std::string& path) const {
        const Text* text = counter.Bind<Text>("view/" + path);
        // A text below a hidden parent counts as hidden too.
        return text->IsActiveAndEnabled() ? text->GetText() : "";
    }

    void PressBackspace() {
        Keyboard::Instance().keyPressed.Emit("backspace");
        Frames(1);
    }

    // Owned by its scene node, so the reference ends when that node is destroyed.
    FPSCounter& counter = Scene::Instance().Create("overlay").Add<FPSCounter>();
};

TEST_F(FPSCounterTest, MeasuresHidesAndShowsResults) {
    counter.developmentBuild = true;
    Run(10, 10);
    counter.StartBenchmark();
    Run(39, 50);
    Run(3, 10);
    EXPECT_EQ(Shown("readout/current"), "FPS 10.0");
    EXPECT_EQ(Shown("readout/maximum"), "50.0");

    PressBackspace();
    EXPECT_EQ(Shown("readout/current"), "");
    counter.StopBenchmark();
    PressBackspace();
    // 39 frames at 50 take 0.78 s and 3 at 10 take 0.3 s: 42 frames in 1.08 s make 38.9. Averaging
    // the rates would give 47.1.
    EXPECT_EQ(Shown("results/average"), "38.9");
    EXPECT_EQ(Shown("results/minimum"), "10.0");

    // Low rates are plain red and high ones plain green, with yellow at 37.5.
    EXPECT_EQ(counter.EvaluateGradient(3), (Color{1, 0, 0}));
    EXPECT_EQ(counter.EvaluateGradient(37.5f), (Color{1, 1, 0}));
    EXPECT_EQ(counter.EvaluateGradient(99), (Color{0, 1, 0}));
}

TEST_F(FPSCounterTest, OutsideDevelopmentItOnlySetsTheFrameRate) {
    counter.developmentBuild = false;
    counter.Rate = 30.9f;
    Advance(1);
    EXPECT_FALSE(Screen::Instance().verticalSync);
    // The fraction is cut off, not rounded: 30.9 gives 30.
    EXPECT_EQ(Screen::Instance().targetFrameRate, 30);
    EXPECT_EQ(counter.GetNode().ChildCount(), 0);

    EXPECT_EQ(FPSCounter::instance(), &counter);
    counter.GetNode().Destroy();
    EXPECT_EQ(FPSCounter::instance(), nullptr);
}

}  // namespace
}  // namespace tilewyrm::OrbenoFW
