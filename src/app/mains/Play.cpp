/*
 * Runs the windowed game for a person, from the command line to the orderly quit that saves. An
 * exception skips that quit, is printed and gives status 1.
 */
#include <fmt/core.h>

#include <future>

#include "app/Game.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Fonts.h"
#include "engine/window/Window.h"

int main(int argc, char** argv) try {
    using namespace tilewyrm;
    int exitStatus = 0;
    const auto options = ReadCommandLine(argc, argv, PlayedBy::Person, exitStatus);
    if (!options) return exitStatus;

    Game game(*options);
    Window window("Tilewyrm", options->size);
    // No earlier: SDL switches the locale while it opens the display.
    const auto listingFonts = std::async(std::launch::async, Fonts::ListInstalled);
    // The fonts are still being listed meanwhile. The future has a name because a discarded one
    // would wait for the listing on the spot.
    window.SetIcon(Sprite::Load("Image/Icon/tabDragon"));
    game.Start();
    window.Run();
    game.Quit();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "tilewyrm: {}\n", error.what());
    return 1;
}
