#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/window/Window.h"
#include "framework/record/SaveFile.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace tilewyrm {
namespace {

/// Every step waits for its outcome, however slow the machine is. The window is wider than the stage and smaller than
/// the desktop, so a click lands only if both offsets are right.
constexpr char kScript[] = R"sh(
set -e
trap 'kill $game $desktop 2>/dev/null || true; wait' EXIT
pause() { kill -0 $game; sleep 0.1; }
logged() { grep -qs "$1" log; }
colours() { od -An -v -tx4 -w4 Xvfb_screen0 | LC_ALL=C sort -u | wc -l; }

mkfifo display
Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir . -nolisten tcp -noreset 3>display 2>desktop.log &
desktop=$!
read -r number <display
export DISPLAY=:$number SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# The desktop bus library, which SDL loads for a window, keeps a buffer to the end.
echo leak:libdbus >leaks
export LSAN_OPTIONS=suppressions=$PWD/leaks

tilewyrm --data data --size 900x640 --locale en-US 2>log &
game=$!
until window=$(xdotool search --onlyvisible --name '^Tilewyrm$'); do pause; done
until [ "$(colours)" -gt 10000 ]; do pause; done
echo drawn

until logged 'network.userdata.nickname'; do pause; done
for event in Newbee_2_firstFeed Newbee_3_firstbattle; do
    until logged $event; do xdotool mousemove --window "$window" 450 500 click 1; pause; done
    echo $event
done

rm data/Data.txt
kill -TERM $game
wait $game
echo closed
)sh";

TEST(RealWindow, IsDrawnTakesClicksAndSavesAsItCloses) {
    const TempFolder folder;
    folder.Write("script", kScript);
    const auto result = RunShell(fmt::format("cd '{}' && timeout 300 bash script", folder.Path().string()));

    const std::string log = ReadFile(folder.Path() / "log").value_or("");
    ASSERT_EQ(result.output, "drawn\nNewbee_2_firstFeed\nNewbee_3_firstbattle\nclosed\n") << log;
    EXPECT_THAT(log, testing::Not(testing::ContainsRegex(R"(\[(error|exception|assert)\])")));
    const auto saved = DecodeSave(ReadFile(folder.Path() / "data/Data.txt").value_or(""));
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->name, "") << "the login names the player";
}

// A laptop's desktop is often lower than the phone-shaped window that the game opens by default.
TEST(WindowSize, ShrinksToWhatTheDisplayHoldsInTheSameShape) {
    for (const auto& [asked, room, fitted] : {std::tuple{Pixels(540, 960), Pixels(1350, 720), Pixels(405, 720)},
                                              {{540, 960}, {1920, 1032}, {540, 960}},
                                              {{1080, 2400}, {1000, 4000}, {1000, 2222}},
                                              {{900, 640}, {900, 640}, {900, 640}}}) {
        EXPECT_EQ(Window::Fitted(asked, room), fitted) << asked.x << "x" << asked.y;
    }
}

}  // namespace
}  // namespace tilewyrm
