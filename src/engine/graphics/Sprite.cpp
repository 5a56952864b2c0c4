/*
 * Turns SVG text, decoded bitmaps and emoji into pixels at whatever size is asked for. The
 * factories wrap one kind of art in a shared, constant Art, and Sprite::Rasterise passes each
 * request on to it. SVG is drawn from its text, with larger pictures going through the picture
 * store; bitmaps are resampled, and emoji are drawn by the font under a lock. An SVG without
 * usable dimensions, a PNG that can't be decoded or an unknown emoji throws while the sprite is
 * made, not when it is first drawn.
 */
#include "engine/graphics/Sprite.h"

#include <SDL_image.h>

#include <atomic>
#include <sstream>

#include "engine/core/Error.h"
#include "engine/core/Parallel.h"
#include "engine/core/Utf8.h"
#include "engine/graphics/Hash.h"
#include "engine/graphics/PictureStore.h"
#include "engine/text/Fonts.h"

namespace tilewyrm {
namespace {

constexpr std::string_view kSvgTag = "<svg";

// The stream reads the string's own bytes and copies nothing, so the string must live until the
// loader is done.
SDL_RWops* Stream(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// The numbers in an attribute of an SVG file's root element.
std::istringstream RootAttribute(std::string_view svg, std::string_view name) {
    const std::string_view root = svg.substr(0, svg.find('>'));
    // The leading space keeps "width" from matching inside "stroke-width". From that space, 5 + 2
    // characters lead to the opening quote, which erase drops, so width="64" gives a stream that
    // starts at 64. A missing attribute gives an empty stream, and reading from that leaves the
    // variable as it was.
    const size_t at = root.find(fmt::format(" {}=", name));
    return std::istringstream(
        at == std::string_view::npos ? "" : std::string(root.substr(at + name.size() + 2)).erase(0, 1));
}

class SvgArt final : public Sprite::Art {
public:
    SvgArt(std::string spriteName, const std::string& svg, Border spriteBorder)
        : Art(std::move(spriteName), Vec2(0), spriteBorder) {
        const size_t root = svg.find(kSvgTag);
        if (root != std::string::npos) body = svg.substr(root + kSvgTag.size());
        RootAttribute(body, "width") >> size.x;
        RootAttribute(body, "height") >> size.y;
        // Stays in force when there is no viewBox: drawing units then equal the units of width and
        // height.
        viewSize = size;
        RootAttribute(body, "viewBox") >> viewCorner.x >> viewCorner.y >> viewSize.x >> viewSize.y;
        if (!(size.x > 0 && size.y > 0 && viewSize.x > 0 && viewSize.y > 0)) {
            throw Error("{}: not an SVG file with a width and a height", name);
        }
    }

    // A large picture is made in bands, so that all cores share it, and kept on disk for the next run.
    Surface Rasterise(Pixels pixels, const Rect& crop) const override {
        // Pixels per drawing unit, then the offset that brings the crop's corner to pixel 0. For
        // the right half of a 50 by 50 viewBox at 100 by 100 pixels, scale is (4, 2) and shift.x
        // is -(50 * 0.5) * 4 = -100, so x = 25 lands on 0 and x = 50 on 100.
        const Vec2 scale = Vec2(pixels) / (viewSize * crop.Size());
        const Vec2 shift = -(viewCorner + viewSize * crop.min) * scale;
        const int bands = PictureStore::BandsFor(pixels);
        if (bands <= 1) return Read(pixels, scale, shift);

        const uint64_t key = KeyOf(pixels, crop);
        if (Surface kept = PictureStore::Find(key, pixels)) return kept;
        Surface whole = MakeSurface(pixels);
        InParallel(bands, [&](int band) {
            // Rounding both edges alike makes bands meet without gaps: 10 rows in 3 bands give
            // 0-3, 3-6 and 6-10. Each band writes only its own rows of the shared surface.
            const int top = pixels.y * band / bands, bottom = pixels.y * (band + 1) / bands;
            CopyRows(*Read({pixels.x, bottom - top}, scale, shift - Vec2(0, top)), *whole, top);
        });
        PictureStore::Keep(key, *whole);
        return whole;
    }

    bool IsKept(Pixels pixels) const override { return PictureStore::IsWorthKeeping(pixels); }

    // The key and the matrix must stay the same as in Rasterise, or it would miss this picture or
    // find a different one.
    void MakeAhead(Pixels pixels, const Rect& crop) const override {
        if (!IsKept(pixels)) return;
        const uint64_t key = KeyOf(pixels, crop);
        if (PictureStore::Has(key, pixels)) return;
        const Vec2 scale = Vec2(pixels) / (viewSize * crop.Size());
        const Vec2 shift = -(viewCorner + viewSize * crop.min) * scale;
        PictureStore::KeepInBands(key, pixels, [&](int top, int rows) {
            return Read({pixels.x, rows}, scale, shift - Vec2(0, top));
        });
    }

private:
    // Built from content, not from the name, so sprites with the same drawing share kept pictures.
    uint64_t KeyOf(Pixels pixels, const Rect& crop) const { return Hash(std::string_view(body), pixels, crop).Value(); }

    // The reader can only scale a whole file evenly, so the file's root becomes a group inside one of the wanted size.
    Surface Read(Pixels pixels, Vec2 scale, Vec2 shift) const {
        // The body starts with the old root's attributes, which so end up on the inner group,
        // where a fill, for one, still reaches the shapes.
        const std::string svg =
            fmt::format(R"-(<svg width="{}" height="{}"><g transform="matrix({:f} 0 0 {:f} {:f} {:f})"><g{})-",
                        pixels.x, pixels.y, scale.x, scale.y, shift.x, shift.y, body);
        // SDL_TRUE closes the stream. A failed read gives null, which AdoptSurface turns into an
        // Error.
        return AdoptSurface(IMG_LoadTyped_RW(Stream(svg), SDL_TRUE, "SVG"));
    }

    /// What follows the root element's name.
    std::string body;
    Vec2 viewCorner{0};
    Vec2 viewSize{0};
};

class BitmapArt final : public Sprite::Art {
public:
    // The base is initialised before the members, so the size is read before the bitmap is moved
    // away.
    BitmapArt(std::string spriteName, Surface bitmap, Border spriteBorder)
        : Art(std::move(spriteName), SizeOf(*bitmap), spriteBorder), bitmap(std::move(bitmap)) {}

    Surface Rasterise(Pixels pixels, const Rect& crop) const override { return Resample(*bitmap, pixels, crop); }

private:
    Surface bitmap;
};

class EmojiArt final : public Sprite::Art {
public:
    EmojiArt(std::string spriteName, std::string text)
        : Art(std::move(spriteName), Fonts::kEmojiSize, {}), emoji(std::move(text)) {
        // The empty test must come first, as front() needs a character. Only the first code point
        // of a sequence is looked up.
        if (emoji.empty() || !Fonts::Instance().Emoji().Has(DecodeUtf8(emoji).front())) {
            throw Error("{}: the emoji font has no \"{}\"", name, emoji);
        }
    }

    Surface Rasterise(Pixels pixels, const Rect& crop) const override {
        // The font is shared by all emoji art, so threads take turns; the lock lasts until the
        // picture is finished.
        const std::lock_guard turn(Fonts::Instance().rendering);
        return Fonts::Instance().Emoji().RenderPicture(emoji, pixels, crop);
    }

private:
    std::string emoji;
};

}  // namespace

Sprite::Art::Art(std::string name, Vec2 size, Border border) : name(std::move(name)), size(size), border(border) {
    // Atomic because sprites may be made on several threads; ids start at 1.
    static std::atomic<uint64_t> made = 0;
    id = ++made;
}

Sprite Sprite::FromSvg(std::string name, std::string svg, Border border) {
    return Sprite(std::make_shared<SvgArt>(std::move(name), svg, border));
}

Sprite Sprite::FromFile(std::string name, std::string bytes, Border border) {
    // The content decides, not the file's extension: whatever lacks the PNG signature is read as
    // SVG.
    if (!bytes.starts_with("\x89PNG")) return FromSvg(std::move(name), std::move(bytes), border);
    SDL_Surface* decoded = IMG_LoadTyped_RW(Stream(bytes), SDL_TRUE, "PNG");
    // Checked here because AdoptSurface would report the failure without the sprite's name.
    if (!decoded) throw Error("{}: {}", name, SDL_GetError());
    return FromSurface(std::move(name), AdoptSurface(decoded), border);
}

Sprite Sprite::FromSurface(std::string name, Surface pixels, Border border) {
    return Sprite(std::make_shared<BitmapArt>(std::move(name), std::move(pixels), border));
}

Sprite Sprite::FromEmoji(std::string name, std::string emoji) {
    return Sprite(std::make_shared<EmojiArt>(std::move(name), std::move(emoji)));
}

// Needs a sprite that has art, unlike MakeAhead, which does nothing without it.
Surface Sprite::Rasterise(Pixels size, const Rect& crop) const {
    return art->Rasterise(size, crop);
}

}  // namespace tilewyrm
