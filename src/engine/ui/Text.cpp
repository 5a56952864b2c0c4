/*
 * Keeps a string in step with the player's language, lays it out in the node's rectangle and draws
 * it as a picture. GetText, GetLayout and the late update go through FollowLanguage first, and a
 * changed string drops the cached layout, which GetLayout then rebuilds. Draw leans on the layout
 * and the fingerprint that GetLayout leaves behind, so it has to call that before anything else.
 */
#include "engine/ui/Text.h"

#include "engine/core/Json.h"
#include "engine/graphics/Painter.h"
#include "engine/layout/Props.h"
#include "engine/text/TextRaster.h"
#include "engine/text/Translator.h"

namespace tilewyrm {

const std::string& Text::GetText() const {
    FollowLanguage();
    return text;
}

// Clears both sources of translated words, so that FollowLanguage returns at once and a later
// change of language leaves this text alone.
void Text::SetText(std::string value) {
    textId.reset();
    words.clear();
    Show(std::move(value));
}

void Text::Show(std::string value) const {
    if (Change(text, value)) layout.reset();
}

void Text::FollowLanguage() const {
    if (!textId && words.empty()) return;
    const Translator& translator = Translator::Instance();
    if (language == translator.language()) return;
    language = translator.language();
    // An id wins over words. The words hold only the languages that LoadWords read, and at()
    // throws for another one.
    Show(textId ? translator.lookup(*textId) : words.at(language));
}

const TextLayout& Text::GetLayout() const {
    FollowLanguage();
    const Rect box = GetNode().LocalRect();
    // The rectangle is compared on each call, because nothing here is told when the node is
    // resized.
    if (layout && box == laidOutIn) return *layout;
    layout = LayOutText(text, style, box);
    laidOutIn = box;
    // Stands for the finished picture in Draw's cache key. The size hashed is the one the layout
    // holds, not style.size.
    fingerprint = Hash(std::string_view(text), box, layout->size, style.wrap, style.tags, style.align,
                       style.lineSpacing, style.outline, style.shadow, style.outlineColor.Packed())
                      .Value();
    return *layout;
}

void Text::Load(const Props& props) {
    Graphic::Load(props);
    style.size = props.Number("size", style.size);
    // Falls back on half of the size read just above, so a "size" of 30 gives 15. The size has to
    // be read first.
    style.minSize = props.Number("minSize", style.size / 2);
    style.wrap = props.Flag("wrap", style.wrap);
    style.tags = props.Flag("tags");
    style.align = props.Anchors("align").Centre();
    style.lineSpacing = props.Number("lineSpacing", style.lineSpacing);
    style.outline = props.Number("outline");
    style.shadow = props.Number("shadow");
    style.outlineColor = props.Colour("outlineColor", style.outlineColor);
    if (style.lineSpacing <= 0) throw Error("\"lineSpacing\" must be above 0");
    LoadWords(props);
}

void Text::LoadWords(const Props& props) {
    // Only the key that LastOf names is read, so one call never takes both an id and words.
    const std::string source = props.LastOf({"id", "words", "text"});
    if (source == "id") textId = props.Integer("id");
    if (source == "text") text = props.String("text");
    if (source != "words") return;
    const Props given(*props.Raw("words"), GetNode());
    // All three languages are demanded here, so that a switch between them finds an entry when
    // FollowLanguage looks.
    for (const char* key : {"en", "cn", "tw"}) {
        if (!given.Has(key)) throw Error("\"words\" lacks \"{}\"", key);
        words[key] = given.String(key);
    }
    given.RejectUnknownKeys();
}

void Text::Draw(Painter& painter, const DrawState& state) {
    const TextLayout& set = GetLayout();
    if (set.runs.empty()) return;
    // The colour is part of the picture, but its alpha is not, so that a fade rasterises nothing.
    const Color ink = GetColor().WithAlpha(1);
    // The alpha goes in beside the key: a text at alpha 0.3 and the same one at 0.8 share a
    // picture. The callback reads the layout member, which GetLayout has just filled.
    painter.DrawPicture(Hash(fingerprint, ink.Packed()), InkBounds(set, style), Color().WithAlpha(GetColor().a), state,
                        [this, ink](Pixels size) { return RasteriseText(*layout, style, ink, size); });
}

}  // namespace tilewyrm
