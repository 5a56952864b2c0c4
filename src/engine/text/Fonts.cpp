#include "engine/text/Fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/layout/Theme.h"
#include "engine/text/Clusters.h"

namespace tilewyrm {
namespace {

/// The only size at which the emoji font opens; the others are measured at it too.
constexpr int kReferenceSize = 109;
/// Sizes are whole points; at this resolution a point is an eighth of a pixel.
constexpr int kPointsPerPixel = 8;
constexpr int kDotsPerInch = 72 / kPointsPerPixel;
/// An emoji in a line of text: its height, and how much of that is above the baseline, relative to the text's size.
constexpr float kEmojiHeight = 1.1f;
constexpr float kEmojiAscent = 0.9f;

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

std::string StringOf(const Pattern& pattern, const char* property) {
    FcChar8* value = nullptr;
    FcPatternGetString(pattern.get(), property, 0, &value);
    return value ? reinterpret_cast<const char*>(value) : "";
}

int IntegerOf(const Pattern& pattern, const char* property) {
    int value = 0;
    FcPatternGetInteger(pattern.get(), property, 0, &value);
    return value;
}

void Shape(TTF_Font* face, const Shaping& shaping) {
    const char name[] = {char(shaping.script >> 24), char(shaping.script >> 16), char(shaping.script >> 8),
                         char(shaping.script), 0};
    TTF_SetFontScriptName(face, name);
    TTF_SetFontDirection(face, shaping.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

/// What the device's own fonts are asked for: a face that stands beside the theme's bold letters.
constexpr char kDeviceFonts[] = "sans-serif:bold";

/// The characters of a cluster that a font must have. The shaper hides the invisible ones that it lacks.
std::u32string DrawnOf(std::u32string_view cluster) {
    std::u32string drawn;
    for (const char32_t character : cluster) {
        if (!IsInvisible(character)) drawn += character;
    }
    return drawn;
}

}  // namespace

FontFile::FontFile(const std::string& pattern) {
    Fonts::ListInstalled();
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())), FcPatternDestroy);
    FcResult ignored{};
    const Pattern match(wanted ? FcFontMatch(nullptr, wanted.get(), &ignored) : nullptr, FcPatternDestroy);
    if (!match || StringOf(match, FC_FAMILY) != StringOf(wanted, FC_FAMILY)) {
        throw Error("the font \"{}\" is not installed", pattern);
    }
    *this = FontFile(*match);
}

FontFile::FontFile(const _FcPattern& found) {
    const Pattern match(FcPatternDuplicate(&found), FcPatternDestroy);
    path = StringOf(match, FC_FILE);
    faceIndex = IntegerOf(match, FC_INDEX);
    FcBool hasOutlines = FcTrue;
    FcPatternGetBool(match.get(), FC_OUTLINE, 0, &hasOutlines);
    pictorial = !hasOutlines;
    light = !pictorial && IntegerOf(match, FC_WEIGHT) < FC_WEIGHT_BOLD;
    FcCharSet* set = nullptr;
    if (FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &set) == FcResultMatch) {
        characters = {FcCharSetCopy(set), FcCharSetDestroy};
    }
}

bool FontFile::MayHave(char32_t character) const {
    // Without a list, only the font can tell.
    return !characters || FcCharSetHasChar(characters.get(), character);
}

bool FontFile::MayHaveAll(std::u32string_view all) const {
    return std::ranges::all_of(all, [this](char32_t character) { return MayHave(character); });
}

Font::Font(const FontFile& found)
    : file(found.path), faceIndex(found.faceIndex), pictorial(found.pictorial), light(found.light) {
    reference = Open();
}

Font::Face Font::Open() const {
    Face face(TTF_OpenFontIndex(file.c_str(), kReferenceSize, faceIndex), TTF_CloseFont);
    if (!face) throw Error("{}: {}", file, SDL_GetError());
    if (!pictorial) TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return face;
}

bool Font::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(reference.get(), character) != 0;
}

bool Font::HasAll(std::u32string_view characters) const {
    return std::ranges::all_of(characters, [this](char32_t character) { return Has(character); });
}

float Font::Measure(const std::string& text, const Shaping& shaping) const {
    int width = 0;
    // Pictures need no shaping, and one may be drawn on another thread while its font measures a text.
    if (!pictorial) Shape(reference.get(), shaping);
    TTF_SizeUTF8(reference.get(), text.c_str(), &width, nullptr);
    return pictorial ? width * kEmojiHeight / Fonts::kEmojiSize.y : static_cast<float>(width) / kReferenceSize;
}

Font::Rendering Font::Render(const std::string& text, float pixelSize, Color color, int outline,
                             const Shaping& shaping) {
    if (pictorial) {
        if (Measure(text) <= 0) return {};
        const Pixels size = glm::max(Vec2(Measure(text), kEmojiHeight) * pixelSize, 1.f);
        return {RenderPicture(text, size), {0, std::lround(kEmojiAscent * pixelSize)}};
    }

    Sized& sized = outline > 0 ? stroked : plain;
    if (!sized.face) sized.face = Open();
    TTF_Font* face = sized.face.get();
    const int points = std::max<int>(std::lround(pixelSize * kPointsPerPixel), kPointsPerPixel);
    if (std::exchange(sized.size, points) != points) TTF_SetFontSizeDPI(face, points, kDotsPerInch, kDotsPerInch);
    if (TTF_GetFontOutline(face) != outline) TTF_SetFontOutline(face, outline);
    Shape(face, shaping);

    const uint32_t rgba = color.Packed();
    const SDL_Color ink{Uint8(rgba >> 24), Uint8(rgba >> 16), Uint8(rgba >> 8), Uint8(rgba)};
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(face, text.c_str(), ink);
    return {drawn ? AdoptSurface(drawn) : Surface(), {outline, TTF_FontAscent(face) - outline}};
}

Surface Font::RenderPicture(const std::string& text, Pixels size, const Rect& crop) const {
    const Surface whole = AdoptSurface(TTF_RenderUTF8_Blended(reference.get(), text.c_str(), {255, 255, 255, 255}));
    // The font's pictures are premultiplied, which is also the form in which they scale without dark fringes.
    Surface picture = Resample(*whole, size, crop);
    UndoPremultiplication(*picture);
    return picture;
}

Fonts::Fonts()
    : patterns(Theme::Instance().Fonts()), files(patterns.size()), fonts(patterns.size()), missing(patterns.size()) {
    if (patterns.empty()) throw Error("{} names no fonts", Theme::kFile);
    if (TTF_Init() != 0) throw Error("cannot draw text: {}", SDL_GetError());
}

Fonts::~Fonts() {
    fonts.clear();
    deviceFonts.clear();
    TTF_Quit();
}

Fonts& Fonts::Instance() {
    return Engine::Service<Fonts>();
}

void Fonts::ListInstalled() {
    // A second caller waits here for the first, where fontconfig would do the work twice.
    [[maybe_unused]] static const bool listed = FcInit();
}

Font* Fonts::For(std::u32string_view cluster) {
    const std::u32string drawn = DrawnOf(cluster);
    if (drawn.empty()) return nullptr;
    if (IsEmojiSequence(cluster)) {
        if (Font* emoji = Covering(patterns.size() - 1, drawn)) return emoji;
    }
    // The shaper composes a letter and its marks where the font has the letter only in that form.
    const std::u32string composed = drawn.size() > 1 ? Composed(drawn) : drawn;
    for (size_t i = 0; i < fonts.size(); ++i) {
        if (Font* font = Covering(i, drawn)) return font;
        if (composed != drawn) {
            if (Font* font = Covering(i, composed)) return font;
        }
    }
    if (std::ranges::all_of(missing, std::identity())) {
        throw Error("none of the fonts that {} names is installed", Theme::kFile);
    }
    return OnDevice(drawn);
}

Font* Fonts::Covering(size_t index, std::u32string_view characters) {
    if (!fonts[index]) {
        const FontFile* file = FileAt(index);
        if (!file || !file->MayHaveAll(characters)) return nullptr;
    }
    Font* font = At(index);
    return font && font->HasAll(characters) ? font : nullptr;
}

Font* Fonts::OnDevice(std::u32string_view characters) {
    if (!deviceFiles) {
        deviceFiles.emplace();
        ListInstalled();
        const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(kDeviceFonts)), FcPatternDestroy);
        FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult ignored{};
        const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> sorted(
            FcFontSort(nullptr, wanted.get(), FcFalse, nullptr, &ignored), FcFontSetDestroy);
        for (int i = 0; sorted && i < sorted->nfont; ++i) {
            FontFile file(*sorted->fonts[i]);
            // Pictures of one size are the emoji font's, which the theme names.
            if (!file.pictorial && file.characters && !file.path.empty()) deviceFiles->push_back(std::move(file));
        }
        deviceFonts.resize(deviceFiles->size());
    }
    for (size_t i = 0; i < deviceFiles->size(); ++i) {
        FontFile& file = (*deviceFiles)[i];
        if (!file.MayHaveAll(characters)) continue;
        if (!deviceFonts[i]) {
            try {
                deviceFonts[i] = std::make_unique<Font>(file);
            } catch (const Error& error) {
                // It is never asked again.
                file.characters.reset(FcCharSetCreate());
                Log::Error(error.what());
                continue;
            }
        }
        if (deviceFonts[i]->HasAll(characters)) return deviceFonts[i].get();
    }
    return nullptr;
}

Font& Fonts::Emoji() {
    if (Font* font = At(patterns.size() - 1)) return *font;
    throw Error("{}: the font \"{}\" is not installed", Theme::kFile, patterns.back());
}

const FontFile* Fonts::FileAt(size_t index) {
    // A missing font leaves its characters to the others, so the screens stay readable.
    if (!files[index] && !missing[index]) {
        try {
            files[index] = std::make_unique<FontFile>(patterns[index]);
        } catch (const Error& error) {
            missing[index] = true;
            Log::Error(fmt::format("{}: {}", Theme::kFile, error.what()));
        }
    }
    return files[index].get();
}

Font* Fonts::At(size_t index) {
    if (!fonts[index] && FileAt(index)) {
        try {
            fonts[index] = std::make_unique<Font>(*files[index]);
        } catch (const Error& error) {
            files[index].reset();
            missing[index] = true;
            Log::Error(fmt::format("{}: {}", Theme::kFile, error.what()));
        }
    }
    return fonts[index].get();
}

}  // namespace tilewyrm

/// Fontconfig keeps its configuration through offsets instead of pointers, which LeakSanitizer takes for a leak.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}
