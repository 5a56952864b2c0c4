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

    Picture* Find(uint64_t key);
    /// Unlike Find, leaves the picture's use as it was.
    bool Has(uint64_t key) const { return pictures.contains(key); }
    /// The picture has no pixels until RasteriseAdded. `lasts` tells that the picture store keeps what `rasterise`
    /// makes, so that making it ahead pays.
    Picture& Add(uint64_t key, Pixels size, Rasterise rasterise, bool lasts = false);
    /// A screen that opens needs dozens of pictures at once, so they are made together, on all cores.
    void RasteriseAdded();

    /// How a picture is made.
    struct Recipe {
        uint64_t key;
        Pixels size;
        Rasterise rasterise;
        bool lasts;
    };
    /// Hands over how to make the pictures added since the last RasteriseAdded, which stay without pixels.
    std::vector<Recipe> TakeAdded();

    /// Ends a frame. Pictures that it used are kept whatever the budget.
    void Trim(size_t budgetBytes);

    /// How many pictures have been added so far.
    size_t AddedCount() const { return added; }

private:
    struct Order {
        Picture* picture;
        Rasterise rasterise;
        bool lasts;
    };

    std::unordered_map<uint64_t, Picture> pictures;
    std::vector<Order> orders;
    size_t bytes = 0;
    size_t added = 0;
    uint64_t frame = 0;
};

}  // namespace tilewyrm
