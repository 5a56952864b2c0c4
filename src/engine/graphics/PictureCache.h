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
    /// The picture has no pixels until RasteriseAdded.
    Picture& Add(uint64_t key, Pixels size, Rasterise rasterise);
    /// A screen that opens needs dozens of pictures at once, so they are made together, on all cores.
    void RasteriseAdded();

    /// Ends a frame. Pictures that it used are kept whatever the budget.
    void Trim(size_t budgetBytes);

    /// How many pictures have been added so far.
    size_t AddedCount() const { return added; }

private:
    struct Order {
        Picture* picture;
        Rasterise rasterise;
    };

    std::unordered_map<uint64_t, Picture> pictures;
    std::vector<Order> orders;
    size_t bytes = 0;
    size_t added = 0;
    uint64_t frame = 0;
};

}  // namespace tilewyrm
