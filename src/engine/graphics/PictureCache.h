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
    /// `isArt` says that `rasterise` holds all that it needs, as a sprite's does, so that it may also run on another
    /// thread after its caller is gone.
    Picture& Add(uint64_t key, Pixels size, Rasterise rasterise, MakeAhead ahead = {}, bool isArt = false);
    /// A screen that opens needs dozens of pictures at once, so they are made together, on all cores.
    void RasteriseAdded();

    /// How a picture is made ahead: large art into the picture store, and from there into memory when it is sure to
    /// be shown; other art, with no `ahead`, straight into memory.
    struct Recipe {
        uint64_t key;
        Pixels size;
        MakeAhead ahead;
        Rasterise rasterise;
    };
    /// Takes a picture made elsewhere with its pixels, unless one of that key is here already; null then. It is awaited
    /// (see Await).
    Picture* Adopt(uint64_t key, Surface pixels, bool opaque);
    /// A screen that is about to open will show the picture, if it is here: until it is drawn, Trim drops it only after
    /// every other.
    void Await(uint64_t key);
    /// Hands over how to make ahead the pictures added since the last RasteriseAdded that can be, the large art, and
    /// with `allArt` every picture of art too; forgets the rest. They all stay without pixels.
    std::vector<Recipe> TakeAdded(bool allArt = false);

    /// Ends a frame. Pictures that it used are kept whatever the budget, and those awaited are dropped only after
    /// every other.
    void Trim(size_t budgetBytes);

    /// How many pictures have been added so far.
    size_t AddedCount() const { return added; }
    /// How many of them were large art, which a frame had to make or read from the picture store itself.
    size_t LargeMadeCount() const { return largeMade; }
    /// How many were art of any size that a frame had to make itself.
    size_t ArtMadeCount() const { return artMade; }

private:
    struct Order {
        Picture* picture;
        Rasterise rasterise;
        MakeAhead ahead;
        bool isArt;
    };

    std::unordered_map<uint64_t, Picture> pictures;
    std::vector<Order> orders;
    size_t bytes = 0;
    size_t added = 0;
    size_t largeMade = 0;
    size_t artMade = 0;
    uint64_t frame = 0;
};

}  // namespace tilewyrm
