#pragma once

#include <optional>

#include "Program.h"
#include "engine/graphics/Surface.h"
#include "support/TempFolder.h"

namespace tilewyrm {

/// An X display in memory, with just the room for the game's window and its frame. Programs that start while it lives
/// open on it, with the software renderer and a sound device that nobody hears.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// Returns as soon as a window has shown a picture.
    void AwaitPicture() const;
    /// Returns once no window shows any more.
    void AwaitBlank() const;
    /// Clicks at this point of the window.
    void Click(Pixels point) const;

private:
    bool ShowsPicture() const;

    TempFolder folder;
    std::optional<Program> server;
};

}  // namespace tilewyrm
