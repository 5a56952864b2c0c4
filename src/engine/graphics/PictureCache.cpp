/*
 * Keeps rasterised pictures by key within a byte budget. In a frame, Find marks a picture as used
 * and Add enters a new one with an order to make it; RasteriseAdded then fills in the pixels of
 * all orders in parallel, or TakeAdded hands orders out as recipes instead. Trim ends the frame by
 * dropping pictures over the budget and advancing the frame number that use is measured by.
 */
#include "engine/graphics/PictureCache.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Heap.h"
#include "engine/core/Log.h"
#include "engine/core/Parallel.h"

namespace tilewyrm {
namespace {

constexpr size_t kWorthReleasing = 512 * 1024;

size_t BytesOf(const Picture& picture) {
    constexpr size_t kBookkeeping = 512;
    return kBookkeeping + sizeof(uint32_t) * picture.size.x * picture.size.y;
}

}  // namespace

Picture* PictureCache::Find(uint64_t key) {
    const auto found = pictures.find(key);
    if (found == pictures.end()) return nullptr;
    found->second.lastUsed = frame;
    // Once drawn, it loses its protection and ages like the rest.
    found->second.awaited = false;
    return &found->second;
}

Picture& PictureCache::Add(uint64_t key, Pixels size, Rasterise rasterise, MakeAhead ahead, bool isArt) {
    // Counting as used in this frame keeps Trim from removing it while its order still points to
    // it.
    Picture& picture = pictures[key] = {.key = key, .size = size, .lastUsed = frame};
    orders.push_back({&picture, std::move(rasterise), std::move(ahead), isArt || bool(ahead)});
    bytes += BytesOf(picture);
    ++added;
    return picture;
}

Picture* PictureCache::Adopt(uint64_t key, Surface pixels, bool opaque) {
    // A picture already here under this key is kept, and the new pixels are dropped.
    if (!pixels || pictures.contains(key)) return nullptr;
    Picture& picture =
        pictures[key] = {.key = key, .size = SizeOf(*pixels), .opaque = opaque, .lastUsed = frame, .awaited = true};
    picture.pixels = std::move(pixels);
    bytes += BytesOf(picture);
    return &picture;
}

void PictureCache::Await(uint64_t key) {
    if (const auto found = pictures.find(key); found != pictures.end()) found->second.awaited = true;
}

void PictureCache::RasteriseAdded() {
    // The largest go first, so that no core is left to finish one alone.
    std::ranges::sort(orders, std::greater(), [](const Order& order) { return BytesOf(*order.picture); });
    largeMade += std::ranges::count_if(orders, [](const Order& order) { return bool(order.ahead); });
    artMade += std::ranges::count_if(orders, &Order::isArt);
    // Each task writes only to the picture of its own order, so the tasks need no lock.
    InParallel(orders.size(), [this](size_t index) {
        Picture& picture = *orders[index].picture;
        Guarded([&] { picture.pixels = orders[index].rasterise(picture.size); });
        // If the recipe gave nothing, a surface of the same size takes its place, so that there
        // are pixels to examine and draw.
        if (!picture.pixels) picture.pixels = MakeSurface(picture.size);
        picture.opaque = IsOpaque(*picture.pixels);
    });
    orders.clear();
}

std::vector<PictureCache::Recipe> PictureCache::TakeAdded(bool allArt) {
    std::vector<Recipe> recipes;
    for (Order& order : orders) {
        if (order.ahead || (allArt && order.isArt)) {
            recipes.push_back(
                {order.picture->key, order.picture->size, std::move(order.ahead), std::move(order.rasterise)});
        }
    }
    // Orders that were not taken are discarded as well, so none of these pictures gets its pixels
    // from RasteriseAdded.
    orders.clear();
    return recipes;
}

void PictureCache::Trim(size_t budgetBytes) {
    // What has been drawn goes first, oldest first. Awaited art goes only when nothing else is left, since the
    // screen that it is for may open after long: a result after a whole battle.
    const auto order = [this](const auto& each) {
        const Picture& picture = each.second;
        // False sorts before true, so pictures of this frame come last, and awaited ones just
        // before them.
        return std::tuple(picture.lastUsed == frame, picture.awaited, picture.lastUsed);
    };
    const size_t before = bytes;
    while (bytes > budgetBytes) {
        const auto oldest = std::ranges::min_element(pictures, {}, order);
        // If even the first in line was used in this frame, all were, and the cache stays over its
        // budget.
        if (oldest->second.lastUsed == frame) break;
        // The size is fixed when a picture enters, so this takes off exactly what was added then.
        bytes -= BytesOf(oldest->second);
        pictures.erase(oldest);
    }
    // A picture of 300 by 300 counts as 360,512 bytes, so dropping one is not enough to get here,
    // but dropping two is.
    if (before - bytes >= kWorthReleasing) Heap::ReleaseFreePages();
    ++frame;
}

}  // namespace tilewyrm
