#include "Measure.h"
#include "engine/graphics/Renderer.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTweens.h"
#include "engine/window/Offscreen.h"

namespace tilewyrm {
namespace {

/// Adds nodes that show the yardstick's quads, starting over at its first place when there are more.
Node& AddQuads(int count) {
    const Screen& screen = Screen::Instance();
    Node& group = Scene::Instance().Create("quads");
    for (int i = 0; i < count; ++i) {
        Node& quad = group.CreateChild("quad");
        const Vec2 centre = BareQuads::PlaceOf(i % BareQuads::kCount) + BareQuads::kSide / 2;
        quad.SetPosition(screen.WorldToWindow().Inverse().Apply(centre));
        quad.SetSize(Vec2(BareQuads::kSide / screen.PixelsPerUnit()));
        quad.Add<Image>().SetSprite("Image/Icon/coin");
    }
    return group;
}

/// Every quad is drawn every frame here, which the game itself seldom has to do.
void FullFrameWithTenTweens(benchmark::State& state) {
    BareEngine bare;
    Offscreen picture(kBenchWindow);
    BareQuads yardstick;
    const Node& quads = AddQuads(BareQuads::kCount);
    for (int i = 0; i < 10; ++i) Tweens::LocalMove(quads.Child(i * 29), Vec2(0), 1).SetLoops(Tween::kForever, true);
    const auto frame = [&] {
        bare.engine.Step(kBenchFrame);
        picture.GetRenderer().Forget();
        picture.Draw();
    };
    Compare(state, 2, frame, [&] { yardstick.Draw(); });
}
BENCHMARK(FullFrameWithTenTweens)->Unit(benchmark::kMillisecond);

/// The work is the pixels drawn and the allocations made in a frame.
void StillScreen(benchmark::State& state) {
    BareEngine bare;
    Offscreen picture(kBenchWindow);
    AddQuads(BareQuads::kCount);
    bare.engine.Step(kBenchFrame);
    picture.Draw();

    size_t work = 0;
    for (auto _ : state) {
        const size_t before = AllocationCount();
        bare.engine.Step(kBenchFrame);
        work += picture.Draw();
        work += AllocationCount() - before;
    }
    Report(state, "work", static_cast<double>(work) / state.iterations(), 0);
}
BENCHMARK(StillScreen)->Unit(benchmark::kMicrosecond);

/// A screen of texts and drawings in motion. The work is the pictures rasterised while nothing new was shown.
void RasterisedOncePerSize(benchmark::State& state) {
    constexpr int kFrames = 150;
    BareEngine bare;
    Offscreen picture(kBenchWindow);
    Node& screen = Layout::InstantiateText(R"({"anchor": "fill", "children": [
        {"name": "panel", "style": "panel", "size": [900, 1200]},
        {"name": "title", "style": "label.heading", "pos": [0, 500], "Text": {"text": "Wyrm 龙 🐉"}},
        {"name": "coin", "pos": [-300, 0], "Image": {"sprite": "Image/Icon/coin"}},
        {"name": "face", "pos": [300, 0], "size": 200, "Image": {"sprite": "Image/Avatar/Avatar1"}},
        {"name": "ok", "style": "button.green", "pos": [0, -400], "children": [
            {"name": "label", "style": "label.button", "Text": {"text": "Play"}}]}]})",
                                           "bench.json", Scene::Instance().Root());
    Text& title = *screen.Bind<Text>("title");
    const auto frame = [&] {
        bare.engine.Step(kBenchFrame);
        picture.Draw();
    };
    // Both texts that the title takes below, each once.
    frame();
    title.SetText("Wyrm 龍 🐲");
    frame();
    title.SetText("Wyrm 龙 🐉");
    frame();
    const PictureCache& pictures = picture.GetRenderer().Pictures();

    size_t again = 0;
    for (auto _ : state) {
        const size_t before = pictures.AddedCount();
        screen.SetScale(0);
        Tweens::Scale(screen, 1, 0.5f).SetEase(Ease::OutBack);
        Tweens::LocalMove(*screen.Find("coin"), {-200, 300}, 1).SetLoops(2, true);
        Tweens::Rotate(*screen.Find("face"), 180, 1).SetLoops(2, true);
        Tweens::Fade(*screen.Bind<Image>("ok"), 0.3f, 1).SetLoops(2, true);
        for (int i = 0; i < kFrames; ++i) {
            if (i == kFrames / 3) title.SetText("Wyrm 龍 🐲");
            if (i == 2 * kFrames / 3) title.SetText("Wyrm 龙 🐉");
            frame();
        }
        again += pictures.AddedCount() - before;
    }
    Report(state, "work", static_cast<double>(again) / state.iterations(), 0);
}
BENCHMARK(RasterisedOncePerSize)->Iterations(10)->Unit(benchmark::kMillisecond);

/// One frame of eight times the nodes against eight frames of the few; the bar leaves room for cache misses.
void UpdateIsLinearInActiveNodes(benchmark::State& state) {
    constexpr int kFactor = 8;
    BareEngine bare;
    AddQuads(BareQuads::kCount);
    Node& more = AddQuads(BareQuads::kCount * (kFactor - 1));
    double many = 0, few = 0;
    const auto frames = [&](bool withMore, int count) {
        more.SetActive(withMore);
        return Seconds([&] {
            for (int i = 0; i < count; ++i) bare.engine.Step(kBenchFrame);
        });
    };
    for (auto _ : state) {
        many += frames(true, kFactor);
        few += frames(false, kFactor * kFactor);
    }
    Report(state, "ratio", many / few, 2);
}
BENCHMARK(UpdateIsLinearInActiveNodes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tilewyrm
