#include "VirtualDisplay.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "Measure.h"
#include "engine/core/Error.h"
#include "support/Process.h"

namespace tilewyrm {
namespace {

using namespace std::chrono_literals;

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
                                            fmt::format("{}x{}x24", kBenchWindow.x, kBenchWindow.y), "-fbdir",
                                            folder.Path(), "-br", "-nocursor", "-noreset", "-nolisten", "tcp"});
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
    if (RunShell(fmt::format("xdotool mousemove {} {} sleep 0.1 click 1", point.x, point.y)).status != 0) {
        throw Error("xdotool could not click");
    }
}

// The server's file ends with the screen's last pixel, which is black until a window is drawn to its end.
bool VirtualDisplay::ShowsPicture() const {
    char pixel[3]{};
    std::ifstream(folder.Path() / "Xvfb_screen0", std::ios::binary).seekg(-4, std::ios::end).read(pixel, sizeof pixel);
    return pixel[0] || pixel[1] || pixel[2];
}

}  // namespace tilewyrm
