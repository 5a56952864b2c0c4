#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Color.h"
#include "engine/graphics/Surface.h"

namespace tilewyrm {

class Renderer;

/// A window's worth of pixels in memory, for running without a display.
class Offscreen {
public:
    /// Fits the stage to this size.
    explicit Offscreen(Pixels size);
    ~Offscreen();

    /// Brings the pixels up to date; returns how many were drawn for that.
    int Draw();
    void SavePng(const std::filesystem::path& file);
    /// The colour last drawn at a world point.
    Color ColorAt(Vec2 world) const;

    Renderer& GetRenderer() const { return *renderer; }
    const SDL_Surface& GetPixels() const { return *surface; }

private:
    Surface surface;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace tilewyrm
