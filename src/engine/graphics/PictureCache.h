#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Picture.h"

namespace tilewyrm {

/// Keeps a renderer's pictures, so that each is rasterised once, and drops those unused longest when it grows large.
class PictureCache {
public:
    using Rasterise = std::function<Surface(Pixels)>;
    /// Makes a picture ahead of its first frame, where a later Rasterise finds it.
    using MakeAhead = std::function<void(Pixels)>;

    Picture* Find(uint64_t key);
    /// Unlike Find, leaves the picture's use as it was.
    bool Has(uint64_t key) const { return pictures.contains(key); }
    /// The picture has no pixels until RasteriseAdded. `ahead`, for art that the picture store keeps, makes it there.
    Picture& Add(uint64_t key, Pixels size, Rasterise rasterise, MakeAhead ahead = {});
    /// A screen that opens needs dozens of pictures at once, so they are made together, on all cores.
    void RasteriseAdded();

    /// How a picture is made ahead: into the picture store, and from there into memory when it is sure to be shown.
    struct Recipe {
        uint64_t key;
        Pixels size;
        MakeAhead ahead;
        Rasterise rasterise;
    };
    /// Takes a picture made elsewhere with its pixels, unless one of that key is here already; null then.
    Picture* Adopt(uint64_t key, Surface pixels, bool opaque);
    /// Hands over how to make ahead the pictures added since the last RasteriseAdded that can be, and forgets the
    /// rest; they all stay without pixels.
    std::vector<Recipe> TakeAdded();

    /// Ends a frame. Pictures that it used are kept whatever the budget.
    void Trim(size_t budgetBytes);

    /// How many pictures have been added so far.
    size_t AddedCount() const { return added; }
    /// How many of them were large art, which a frame had to make or read from the picture store itself.
    size_t LargeMadeCount() const { return largeMade; }

private:
    struct Order {
        Picture* picture;
        Rasterise rasterise;
        MakeAhead ahead;
    };

    std::unordered_map<uint64_t, Picture> pictures;
    std::vector<Order> orders;
    size_t bytes = 0;
    size_t added = 0;
    size_t largeMade = 0;
    uint64_t frame = 0;
};

}  // namespace tilewyrm
