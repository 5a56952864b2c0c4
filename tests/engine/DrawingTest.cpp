/*
 * Checks what the renderer puts on the screen and how little work it does for it. Scenes are built
 * from layout text and drawn into an offscreen window, whose Draw() returns the number of pixels
 * drawn anew, so tests can check both colours and cost. Other tests rasterise sprites directly and
 * look at the PictureStore, which keeps large pictures as files in the data folder. The last ones
 * prepare a hidden screen and count how much art is made when it opens.
 */
#include <SDL_surface.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include "engine/core/Files.h"
#include "engine/graphics/PictureStore.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SoftwareTarget.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/WidgetTweens.h"
#include "engine/window/Offscreen.h"
#include "support/EngineTest.h"
#include "support/StageTest.h"

namespace tilewyrm {
namespace {

constexpr Pixels kWindow{270, 480};
// The tests find these nodes by name. The confetti is inactive, so it takes no part until a test
// turns it on.
constexpr std::string_view kBusyScreen = R"({"anchor": "fill", "children": [
    {"name": "panel", "style": "panel", "size": [800, 900]},
    {"name": "coin", "Image": {"sprite": "Image/Icon/coin"}},
    {"name": "words", "style": "label.heading", "pos": [0, 200], "Text": {"text": "Wyrm 龙"}},
    {"name": "veil", "size": 300, "Image": {"color": "berry/0.5", "radius": 40}},
    {"name": "window", "pos": [0, -300], "size": 150, "RectMask": {}, "children": [
        {"name": "face", "size": 300, "Image": {"sprite": "Image/Avatar/Avatar1"}}]},
    {"name": "confetti", "active": false, "style": "confetti"}]})";
/// Shown at a new size each frame, it makes a new picture of nearly the window's size, and the cache fills.
constexpr std::string_view kBusyCoin = R"({"size": [1000, 1800], "Image": {"sprite": "Image/Icon/coin"}})";

class DrawingTest : public StageTest {
protected:
    std::string PixelBytes() const {
        const SDL_Surface& pixels = picture.GetPixels();
        // Copies whole rows with whatever padding they have, so results compare only between
        // drawings of the same surface.
        std::string bytes(static_cast<const char*>(pixels.pixels), pixels.h * pixels.pitch);
        // The fourth byte of each pixel means nothing.
        for (size_t i = 3; i < bytes.size(); i += 4) bytes[i] = 0;
        return bytes;
    }

    /// Draws frames with nothing new in them, which is when a renderer takes what was made ahead, until all is taken.
    static void AwaitPrepared(Offscreen& window) {
        // With a millisecond's sleep in each frame, the wait lasts at least ten seconds before it
        // gives up.
        constexpr int kPatientFrames = 10000;
        for (int frame = 0; window.GetRenderer().IsPreparing(); ++frame) {
            // A failed ASSERT leaves only this function, so callers wrap the call in
            // ASSERT_NO_FATAL_FAILURE to stop as well.
            ASSERT_LT(frame, kPatientFrames) << "the art was not prepared in time";
            window.Draw();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    Offscreen picture{kWindow};
};

TEST_F(DrawingTest, LaterSiblingsGroupsAndMasksDecideAPixel) {
    // The blue square reaches 400 from the centre and the mask 200. The red child spans heights 0
    // to 600, so only 0 to 200 of it shows, at half strength through the group. Height 100 is
    // therefore half red and half blue, 300 lies outside the mask, and -100 is inside the mask but
    // below the child.
    Build(R"({"children": [
        {"size": 800, "Image": {"color": "#0000ff"}},
        {"size": 400, "RectMask": {}, "CanvasGroup": {"alpha": 0.5}, "children": [
            {"pos": [0, 300], "size": 600, "Image": {"color": "#ff0000"}}]}]})");
    picture.Draw();
    EXPECT_NEAR(picture.ColorAt({0, 100}).r, 0.5, 0.01);
    EXPECT_NEAR(picture.ColorAt({0, 100}).b, 0.5, 0.01);
    EXPECT_EQ(picture.ColorAt({0, 300}), Color::Rgb(0x0000ff)) << "above the mask";
    EXPECT_EQ(picture.ColorAt({0, -100}), Color::Rgb(0x0000ff)) << "below the child";
}

TEST_F(DrawingTest, APictureIsTintedAndFadedWhereverItIsTurnedOrScaledTo) {
    const Node& screen = Build(R"({"children": [
        {"size": 1000, "Image": {"color": "#0000ff"}},
        {"name": "bar", "size": [600, 100], "pivot": [0, 0.5], "Image": {"color": "#ff0000/0.5", "radius": 8}}]})");
    // The bar turns and shrinks about the middle of its left end, at the origin, and is 600 long
    // and 100 high. Unturned it covers (400, 0) but ends at height 50, short of 80. Turned by 45
    // degrees it runs through (300, 300), and (300, -300) lies square to it. At half scale it ends
    // at 300, between 280 and 320.
    const struct {
        float degrees, scale;
        Vec2 inside, outside;
    } cases[] = {{0, 1, {400, 0}, {400, 80}}, {45, 1, {300, 300}, {300, -300}}, {0, 0.5f, {280, 0}, {320, 0}}};
    for (const auto& [degrees, scale, inside, outside] : cases) {
        SCOPED_TRACE(fmt::format("{} degrees, scale {}", degrees, scale));
        // Each case sets both rotation and scale, so nothing of the case before it remains.
        screen.Find("bar")->SetRotation(degrees);
        Tweens::Scale(*screen.Find("bar"), scale, 0.01f);
        // Lets the very short tween reach its end before the picture is drawn.
        Frames(2);
        picture.Draw();
        EXPECT_NEAR(picture.ColorAt(inside).r, 0.5, 0.01);
        EXPECT_NEAR(picture.ColorAt(inside).g, 0, 0.01);
        EXPECT_NEAR(picture.ColorAt(inside).b, 0.5, 0.01);
        EXPECT_EQ(picture.ColorAt(outside), Color::Rgb(0x0000ff));
    }
}

TEST(Triangles, ThatShareAnEdgeLeaveNoGapBetweenThem) {
    const Surface window = MakeSurface({200, 200});
    SoftwareTarget target(*window);
    // The picture is white all over, so a pixel of another colour inside the shape can only be a
    // gap.
    Picture white{.size = {16, 16}, .opaque = true, .pixels = MakeSurface({16, 16})};
    SDL_FillRect(white.pixels.get(), nullptr, SDL_MapRGB(white.pixels->format, 255, 255, 255));

    // Two quads on top of each other, each of two triangles, that meet at a row's upper part: there SDL's own
    // rasteriser leaves the row empty.
    const SDL_FPoint corners[] = {{10.4f, 10.3f},   {150.6f, 10.3f}, {150.6f, 50.17f},
                                  {155.6f, 150.6f}, {15.4f, 150.6f}, {10.4f, 50.17f}};
    const SDL_FPoint uvs[] = {{0, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {0, 1}, {0, 0.5f}};
    DisplayList list;
    // The corners 0, 1, 2, 5 form the upper quad and 5, 2, 3, 4 the lower one. They share the edge
    // from 5 to 2 at height 50.17, above the centre of row 50, so the lower quad must fill that
    // row.
    for (const int index : {0, 1, 2, 0, 2, 5, 5, 2, 3, 5, 3, 4}) {
        list.vertices.push_back({corners[index], {255, 255, 255, 255}, uvs[index]});
    }
    const SDL_Rect all{0, 0, 200, 200};
    list.commands.push_back({.shape = DrawCommand::Shape::Triangles,
                             .picture = &white,
                             .color = {255, 255, 255, 255},
                             .vertexCount = 12,
                             .bounds = all});
    target.Draw(list, list.commands.front(), all);

    // These rows lie well within the shape, which runs from 10.3 to 150.6. Column 80 crosses the
    // shared edge and the diagonal of each quad.
    for (int y = 12; y < 149; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(window->pixels) + y * window->pitch);
        // The top byte holds no colour and is masked off.
        ASSERT_EQ(row[80] & 0xffffff, 0xffffffu) << "row " << y;
    }
}

TEST(LargeArt, ShowsNoSeamBetweenItsBands) {
    constexpr int kSide = 701;
    // The raw string needs the delimiter "-" because the fill's url(#g) is followed by a quote,
    // which would end a plain raw string.
    const Sprite ramp = Sprite::FromSvg("ramp", R"-(<svg width="100" height="100">
        <linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="100">
        <stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#00f"/></linearGradient>
        <rect width="100" height="100" fill="url(#g)"/></svg>)-");
    const Surface pixels = ramp.Rasterise({kSide, kSide});
    EXPECT_TRUE(IsOpaque(*pixels));
    for (int y = 0; y < kSide; ++y) {
        // Blue should rise evenly from 0 to 255, about 0.36 a row, so row 350 holds about 127. The
        // tolerance of 3 amounts to some eight rows; a band that began the gradient anew would be
        // far outside it. Indexing by y * kSide relies on rows without padding.
        ASSERT_NEAR(static_cast<const uint32_t*>(pixels->pixels)[y * kSide] & 255, 255. * y / kSide, 3) << "row " << y;
    }
}

class LargeArtStore : public EngineTest {
protected:
    // The sprite is named "ramp" whatever its colour, so the store must tell the art apart by its
    // content and not by its name.
    static Sprite Ramp(std::string_view bottom) {
        return Sprite::FromSvg("ramp", fmt::format(R"-(<svg width="100" height="100">
            <linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="100">
            <stop offset="0" stop-color="#000"/><stop offset="1" stop-color="{}"/></linearGradient>
            <rect width="100" height="100" fill="url(#g)"/></svg>)-",
                                                   bottom));
    }

    static std::string Bytes(const Surface& pixels) {
        return {static_cast<const char*>(pixels->pixels), size_t(pixels->h * pixels->pitch)};
    }

    /// Once the entries under way are written.
    std::vector<std::filesystem::path> Entries() const {
        PictureStore::Settle();
        std::vector<std::filesystem::path> entries;
        // The iterator throws if the folder does not exist, so a picture must have been stored, or
        // the folder made, before this is called.
        for (const auto& each : std::filesystem::directory_iterator(data.Path() / "pictures")) {
            entries.push_back(each.path());
        }
        return entries;
    }

    // Replacing a file by renaming another over it gives the path a new inode, so an unchanged
    // number shows that the entry was not replaced. A file that cannot be examined gives 0.
    static ino_t InodeOf(const std::filesystem::path& file) {
        struct stat status {};
        return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
    }

    static constexpr Pixels kSize{400, 400};
};

TEST_F(LargeArtStore, IsFoundAgainOnlyForTheSameArtAtTheSameSize) {
    const std::string blue = Bytes(Ramp("#00f").Rasterise(kSize));
    ASSERT_EQ(Entries().size(), 1u);
    const auto entry = Entries().front();
    const auto long_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    // Dated back a whole day, so that the new time set by a use stands out however coarse the file
    // system's clock is.
    std::filesystem::last_write_time(entry, long_ago);
    const ino_t kept = InodeOf(entry);

    EXPECT_EQ(Bytes(Ramp("#00f").Rasterise(kSize)), blue);
    EXPECT_EQ(InodeOf(entry), kept) << "rasterised again rather than read";
    EXPECT_GT(std::filesystem::last_write_time(entry), long_ago) << "a use does not count as one";
    EXPECT_EQ(Entries().size(), 1u);

    const std::string red = Bytes(Ramp("#f00").Rasterise(kSize));
    EXPECT_NE(red, blue);
    EXPECT_EQ(Entries().size(), 2u);
    // One more row of pixels is already another picture and gets an entry of its own.
    EXPECT_EQ(SizeOf(*Ramp("#00f").Rasterise({kSize.x, kSize.y + 1})), Pixels(kSize.x, kSize.y + 1));
    EXPECT_EQ(Entries().size(), 3u);
}

TEST_F(LargeArtStore, IgnoresADamagedEntryAndMendsIt) {
    const std::string fresh = Bytes(Ramp("#00f").Rasterise(kSize));
    const auto entry = Entries().front();
    const auto whole = std::filesystem::file_size(entry);
    using Damage = std::function<void(std::string&)>;
    // The entry is cut in half, altered in a single byte, and filled with zeros at its full
    // length, so neither the length nor a glance at the beginning is enough to detect all three.
    const std::vector<Damage> damages = {[](std::string& bytes) { bytes.resize(bytes.size() / 2); },
                                         [](std::string& bytes) { bytes[bytes.size() / 2] ^= 0x55; },
                                         [](std::string& bytes) { bytes.assign(bytes.size(), '\0'); }};
    for (const Damage& damage : damages) {
        std::string bytes = ReadFile(entry).value();
        damage(bytes);
        WriteFileAtomically(entry, bytes);
        // The damaged entry must not show in the picture, which is made afresh. The store then
        // writes the entry again, so the next kind of damage starts from a whole file.
        EXPECT_EQ(Bytes(Ramp("#00f").Rasterise(kSize)), fresh);
        // The entry may still be on its way to the disk, so the test waits before it reads the
        // file.
        PictureStore::Settle();
        EXPECT_EQ(ReadFile(entry).value().size(), whole);
    }
}

TEST_F(LargeArtStore, DropsTheEntriesUsedLongestAgoWhenItGrowsPastItsBound) {
    // Nothing has been stored yet, so the test makes the folder itself.
    std::filesystem::create_directories(data.Path() / "pictures");
    const auto old = data.Path() / "pictures" / "old.px";
    WriteFileAtomically(old, "");
    // Gives the file its size without the test having to supply the content. It fills the bound
    // exactly, so any further entry goes past it.
    std::filesystem::resize_file(old, PictureStore::kMostBytes);
    // Makes this the entry used longest ago, and so the one to drop.
    std::filesystem::last_write_time(old, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
    Ramp("#00f").Rasterise(kSize);
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_NE(Entries().front(), old);
}

TEST_F(DrawingTest, AStillScreenDrawsNothingAndASmallChangeLittle) {
    const Node& screen = Build(kBusyScreen);
    // The first drawing covers the whole window, 270 * 480 = 129600 pixels.
    EXPECT_EQ(picture.Draw(), kWindow.x * kWindow.y);
    Frames(3);
    // Frames have passed but nothing has changed, so no pixel may be drawn.
    EXPECT_EQ(picture.Draw(), 0);
    screen.Find("coin")->SetLocalPosition({40, 0});
    const int drawn = picture.Draw();
    EXPECT_GT(drawn, 0);
    // A fiftieth of the window is 2592 pixels, which must cover both the place the coin left and
    // the one it moved to.
    EXPECT_LT(drawn, kWindow.x * kWindow.y / 50);
}

TEST_F(DrawingTest, DrawingOnlyWhatChangedGivesTheSamePixelsAsDrawingEverything) {
    const Node& screen = Build(kBusyScreen);
    Tweens::LocalMove(*screen.Find("coin"), {300, 250}, 1);
    Tweens::Rotate(*screen.Find("coin"), 170, 1);
    Tweens::LocalMoveX(*screen.Find("window/face"), 90, 1);
    Tweens::Scale(*screen.Find("words"), 0.3f, 0.5f);
    screen.Find("confetti")->SetActive(true);
    for (int frame = 1; frame <= 80; ++frame) {
        // Besides the movement, a change of order and a removal must each redraw what they
        // uncover.
        if (frame == 30) screen.Find("veil")->SetSiblingIndex(0);
        if (frame == 50) screen.Find("panel")->Destroy();
        Frames(1);
        picture.Draw();
        // The full drawing below would wipe out any earlier mistake, so it comes only every tenth
        // frame and patches can pile up in between.
        if (frame % 10 != 0) continue;
        const std::string patched = PixelBytes();
        // After Forget() the renderer cannot build on its last frame, so the next Draw() gives the
        // full drawing to compare with.
        picture.GetRenderer().Forget();
        picture.Draw();
        // Compared inside ASSERT_TRUE because ASSERT_EQ would print both strings, each about half
        // a million bytes long.
        ASSERT_TRUE(patched == PixelBytes()) << "frame " << frame;
    }
}

TEST_F(DrawingTest, AWideWindowsMarginsAreDrawnOnceAndLeftAlone) {
    Offscreen wide({800, 480});
    // Wider than the window, so the page would cover the margins if it were not kept to the stage.
    Node& page = Build(R"({"size": [4000, 1920], "Image": {"color": "#0000ff"}})");
    wide.Draw();
    // The stage takes 360 of the 800 pixels. At four units to a pixel it ends 720 from the centre,
    // so 734 lies just outside it on either side.
    for (const float side : {-1, 1}) {
        const Color frame = wide.ColorAt({side * 734, 0});
        EXPECT_GT(frame.r, frame.b) << "the wooden edge";
    }
    page.SetActive(false);
    // Hiding the page changes the whole stage, 172800 pixels, but none of the margins beside it.
    EXPECT_EQ(wide.Draw(), 360 * 480) << "the stage alone";
}

TEST_F(DrawingTest, APopInRasterisesNothingAnew) {
    Node& screen = Build(kBusyScreen);
    picture.Draw();
    // Taken after a drawing at full size, so every picture the screen needs has been counted.
    const size_t rasterised = picture.GetRenderer().Pictures().AddedCount();
    screen.SetScale(0);
    // OutBack runs past 1 before it settles, so the pictures must be reused at larger as well as
    // smaller scales than the one they were made for.
    Tweens::Scale(screen, 1, 0.3f).SetEase(Ease::OutBack);
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        picture.Draw();
    }
    EXPECT_EQ(picture.GetRenderer().Pictures().AddedCount(), rasterised);
}

// A screen sure to open next has all its art made ahead, small as well as large, and kept however long it waits: the
// other pictures of the frames before it are dropped from the cache first.
TEST_F(DrawingTest, AScreenSureToOpenFindsAllItsArtReadyInItsFirstFrame) {
    struct Case {
        bool sure;
        int busyFramesBefore;
        bool madeByTheFirstFrame;
    };
    // Without the promise that the screen will open, some art is left for its first frame. With it
    // nothing may be left, even after 40 frames that each add a large picture to the cache.
    const std::vector<Case> cases = {{false, 0, true}, {true, 0, false}, {true, 40, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("sure {}, {} busy frames", each.sure, each.busyFramesBefore));
        // A new window for each case brings a renderer whose cache holds nothing from the case
        // before.
        Offscreen window{kWindow};
        Renderer& renderer = window.GetRenderer();
        Node& screen = Build(kBusyScreen);
        // Hidden before the first Draw(), which would otherwise make the screen's art itself.
        screen.SetActive(false);
        Node& busy = Build(kBusyCoin);
        window.Draw();
        renderer.Prepare(screen, each.sure);
        ASSERT_NO_FATAL_FAILURE(AwaitPrepared(window));
        for (int frame = 0; frame < each.busyFramesBefore; ++frame) {
            busy.SetSize(Vec2(1000 - 8 * frame, 1800 - 8 * frame));
            window.Draw();
        }
        // Removed before the count is taken, so art made from here on belongs to the screen.
        busy.DestroyImmediate();

        const size_t before = renderer.Pictures().ArtMadeCount();
        screen.SetActive(true);
        window.Draw();
        EXPECT_EQ(renderer.Pictures().ArtMadeCount() > before, each.madeByTheFirstFrame);
        // All the windows draw the same scene, so a screen left behind would show up in the next
        // case.
        screen.DestroyImmediate();
    }
}

// The same over a seeded walk: the screen opens and closes, is made ahead again, and waits busy frames between.
TEST_F(DrawingTest, AScreenMadeAheadAgainFindsItsArtReadyAfterAnyWait) {
    constexpr int kSteps = 40;
    Renderer& renderer = picture.GetRenderer();
    Node& screen = Build(kBusyScreen);
    Node& busy = Build(kBusyCoin);
    // The fixed seed repeats the same walk on each run with the same standard library, so the step
    // named in a failure can be reached again.
    std::mt19937 random(27);
    int shrink = 0;
    for (int step = 0; step < kSteps; ++step) {
        SCOPED_TRACE(fmt::format("step {}", step));
        screen.SetActive(false);
        picture.Draw();
        // Asked for anew after each closing; the promise made in an earlier step is not relied on.
        renderer.Prepare(screen, true);
        ASSERT_NO_FATAL_FAILURE(AwaitPrepared(picture));
        busy.SetActive(true);
        for (int frame = std::uniform_int_distribution(0, 30)(random); frame > 0; --frame) {
            // Goes through 50 sizes in steps of 8 and then starts over, so widths run from 1000
            // down to 608.
            shrink = (shrink + 8) % 400;
            busy.SetSize(Vec2(1000 - shrink, 1800 - shrink));
            picture.Draw();
        }
        busy.SetActive(false);
        // Counted only after the busy frames, which make art of their own.
        const size_t before = renderer.Pictures().ArtMadeCount();
        screen.SetActive(true);
        picture.Draw();
        ASSERT_EQ(renderer.Pictures().ArtMadeCount(), before);
        // Leaves the screen open for up to three more frames, so it does not close at the same
        // point in every step.
        for (int frame = std::uniform_int_distribution(0, 3)(random); frame > 0; --frame) picture.Draw();
    }
}

}  // namespace
}  // namespace tilewyrm
