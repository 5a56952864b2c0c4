#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Surface.h"

namespace tilewyrm {

/// The edges of a sprite that keep their size when it is stretched, in design units.
struct Border {
    Vec2 topLeft{0};
    Vec2 bottomRight{0};

    Vec2 Total() const { return topLeft + bottomRight; }
};

/// A piece of art that can be rasterised at any size. Copies are cheap and share it; the default is no art.
class Sprite {
public:
    Sprite() = default;

    /// By resource path, such as "Image/UI/panel". Throws an Error that names the path when there is no such sprite.
    static Sprite Load(const std::string& path);
    static bool Exists(const std::string& path);

    /// From the text of an SVG file. Shapes that code computes get smooth edges this way.
    static Sprite FromSvg(std::string name, std::string svg, Border border = {});
    /// From the bytes of an SVG or PNG file.
    static Sprite FromFile(std::string name, std::string bytes, Border border = {});
    static Sprite FromSurface(std::string name, Surface pixels, Border border = {});
    static Sprite FromEmoji(std::string name, std::string emoji);

    explicit operator bool() const { return art != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// "" for no art.
    std::string Name() const { return art ? art->name : ""; }
    /// In design units.
    Vec2 NativeSize() const { return art ? art->size : Vec2(0); }
    Border GetBorder() const { return art ? art->border : Border(); }
    bool IsSliced() const { return GetBorder().Total() != Vec2(0); }
    /// Differs between all sprites of the process.
    uint64_t Id() const { return art->id; }

    /// Whether a picture of this size, once made, is kept in the picture store, where a later call finds it.
    bool IsKeptAt(Pixels size) const { return art && art->IsKept(size); }
    /// Puts the picture that Rasterise would make in the picture store, when it keeps art of that size, holding only
    /// a small part of it at a time. Several threads may call it at once.
    void MakeAhead(Pixels size, const Rect& crop) const {
        if (art) art->MakeAhead(size, crop);
    }

    /// The part given in fractions from the top left, stretched to `size`. Several threads may call it at once.
    Surface Rasterise(Pixels size, const Rect& crop = {Vec2(0), Vec2(1)}) const;

    /// One kind of art behind a sprite.
    struct Art {
        Art(std::string name, Vec2 size, Border border);
        virtual ~Art() = default;
        virtual Surface Rasterise(Pixels pixels, const Rect& crop) const = 0;
        virtual bool IsKept(Pixels) const { return false; }
        virtual void MakeAhead(Pixels, const Rect&) const {}

        std::string name;
        Vec2 size;
        Border border;
        uint64_t id;
    };

private:
    explicit Sprite(std::shared_ptr<const Art> art) : art(std::move(art)) {}

    std::shared_ptr<const Art> art;
};

/// A folder of sprites that are asked for by name.
struct SpriteAtlas {
    std::string folder;

    /// No art when the atlas lacks the name.
    Sprite GetSprite(const std::string& name) const {
        const std::string path = folder + "/" + name;
        return Sprite::Exists(path) ? Sprite::Load(path) : Sprite();
    }
};

}  // namespace tilewyrm
