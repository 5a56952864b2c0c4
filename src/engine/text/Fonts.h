#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/Surface.h"
#include "engine/text/Shaping.h"

struct _TTF_Font;
struct _FcCharSet;
struct _FcPattern;

namespace tilewyrm {

/// Where an installed typeface is, found without opening it.
struct FontFile {
    /// Looks up the face that a fontconfig pattern such as "Quicksand:bold" names; throws when it is not installed.
    explicit FontFile(const std::string& pattern);
    /// A face that fontconfig listed.
    explicit FontFile(const _FcPattern& found);

    /// From the system's list of fonts, which is cheaper to ask than the font itself.
    bool MayHave(char32_t character) const;
    bool MayHaveAll(std::u32string_view characters) const;

    std::string path;
    int faceIndex = 0;
    bool pictorial = false;
    bool light = false;
    std::unique_ptr<_FcCharSet, void (*)(_FcCharSet*)> characters{nullptr, nullptr};
};

/// One installed typeface.
class Font {
public:
    /// Opens the face; throws when it cannot be read.
    explicit Font(const FontFile& file);

    bool Has(char32_t character) const;
    bool HasAll(std::u32string_view characters) const;
    /// Whether its glyphs are colour pictures of one size.
    bool IsPictorial() const { return pictorial; }
    /// Whether it looks thin beside bold letters.
    bool IsLight() const { return light; }
    /// The width of a text at size 1.
    float Measure(const std::string& text, const Shaping& shaping = {}) const;

    /// A text that leaves no ink, such as one of invisible characters, gives no pixels.
    struct Rendering {
        Surface pixels;
        /// Where the text's baseline begins.
        Pixels origin;
    };
    /// With an outline, gives a stroke of that many pixels to either side of the glyphs' edges instead of the glyphs.
    Rendering Render(const std::string& text, float pixelSize, Color color, int outline = 0,
                     const Shaping& shaping = {});
    /// A text in a pictorial font, stretched to `size`.
    Surface RenderPicture(const std::string& text, Pixels size, const Rect& crop = {Vec2(0), Vec2(1)}) const;

private:
    using Face = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

    Face Open() const;

    std::string file;
    int faceIndex = 0;
    bool pictorial = false;
    bool light = false;
    /// Stays at one size, so that a text measures the same in every window.
    Face reference{nullptr, nullptr};
    /// Changing a face's size or outline empties its glyph cache, so glyphs and outlines each keep their own.
    struct Sized {
        Face face{nullptr, nullptr};
        int size = 0;
    } plain, stroked;
};

/// The theme's typefaces. Each is opened when a character first needs it, so that a font for a script that no text
/// uses costs nothing.
class Fonts {
public:
    static constexpr Vec2 kEmojiSize{136, 128};

    Fonts();
    ~Fonts();
    static Fonts& Instance();

    /// Has the system list its fonts, which is slow and needed once. Any thread may do that ahead of the first text.
    static void ListInstalled();

    /// The first font that has every character of a cluster that is drawn, or null: for an emoji sequence the emoji
    /// font, then the theme's fonts in order, then the best that the device has for it.
    Font* For(std::u32string_view cluster);
    /// The last of the theme's fonts; throws when it is not installed.
    Font& Emoji();

    /// The faces share their library and their glyph caches, so threads take turns to render with them.
    std::mutex rendering;

private:
    /// Null when the font is not installed, which is logged once.
    const FontFile* FileAt(size_t index);
    /// Null when the font is not installed or cannot be opened.
    Font* At(size_t index);
    /// The theme's font at `index` if it has all these characters.
    Font* Covering(size_t index, std::u32string_view characters);
    /// A font of the device's own that has all these characters, opened on first need.
    Font* OnDevice(std::u32string_view characters);

    std::vector<std::string> patterns;
    std::vector<std::unique_ptr<FontFile>> files;
    std::vector<std::unique_ptr<Font>> fonts;
    std::vector<bool> missing;
    /// The device's fonts, best first, listed when a character first needs one.
    std::optional<std::vector<FontFile>> deviceFiles;
    /// Beside each of those, once it is opened.
    std::vector<std::unique_ptr<Font>> deviceFonts;
};

}  // namespace tilewyrm
