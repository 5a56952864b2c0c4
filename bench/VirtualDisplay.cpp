#include "VirtualDisplay.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "Measure.h"
#include "engine/core/Error.h"
#include "engine/window/Window.h"
#include "support/Process.h"

namespace tilewyrm {
namespace {

using namespace std::chrono_literals;

/// Room for the window and its frame, so that the game opens it at the size asked; it opens in the middle.
constexpr Pixels kScreen = kBenchWindow + Window::kDecoration;
constexpr Pixels kWindowCorner = (kScreen - kBenchWindow) / 2;

void Await(const char* what, const std::function<bool()>& isThere) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!isThere()) {
        if (std::chrono::steady_clock::now() > deadline) throw Error("waited in vain for {}", what);
        std::this_thread::sleep_for(200us);
    }
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    // The server picks a free display number, and writes it down the pipe when it is ready.
    int ends[2];
    if (pipe(ends) != 0) throw Error("cannot make a pipe");
    server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                            fmt::format("{}x{}x24", kScreen.x, kScreen.y), "-fbdir", folder.Path(),
                                            "-br", "-nocursor", "-noreset", "-nolisten", "tcp"});
    close(ends[1]);
    std::string name = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    if (name == ":") throw Error("Xvfb did not start");

    setenv("DISPLAY", name.c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_RENDER_DRIVER", "software", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
}

void VirtualDisplay::AwaitPicture() const {
    Await("a picture", [this] { return ShowsPicture(); });
}

void VirtualDisplay::AwaitBlank() const {
    Await("the window to close", [this] { return !ShowsPicture(); });
}

void VirtualDisplay::Click(Pixels point) const {
    const Pixels onScreen = kWindowCorner + point;
    if (RunShell(fmt::format("xdotool mousemove {} {} sleep 0.1 click 1", onScreen.x, onScreen.y)).status != 0) {
        throw Error("xdotool could not click");
    }
}

// The server's file ends with the screen's pixels, four bytes each, without padding. The window's last pixel is black
// until the window is drawn to its end.
bool VirtualDisplay::ShowsPicture() const {
    const Pixels last = kWindowCorner + kBenchWindow - 1;
    const std::streamoff fromEnd = 4 * ((kScreen.y - 1 - last.y) * kScreen.x + (kScreen.x - 1 - last.x) + 1);
    char pixel[3]{};
    std::ifstream(folder.Path() / "Xvfb_screen0", std::ios::binary).seekg(-fromEnd, std::ios::end).read(pixel, 3);
    return pixel[0] || pixel[1] || pixel[2];
}

}  // namespace tilewyrm
