#pragma once

#include <map>
#include <optional>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace tilewyrm {

/// Shows a text inside its node's rectangle. Words that come from the layout follow the player's language until code
/// sets a text of its own.
class Text : public Graphic {
public:
    const std::string& GetText() const;
    void SetText(std::string value);
    void SetNumber(int64_t number) { SetText(std::to_string(number)); }

    const TextStyle& GetStyle() const { return style; }

    /// The text as it is set in the node's present rectangle.
    const TextLayout& GetLayout() const;

    void Load(const Props& props) override;
    void Draw(Painter& painter, const DrawState& state) override;

protected:
    void LateUpdate() override { FollowLanguage(); }

private:
    void LoadWords(const Props& props);
    void FollowLanguage() const;
    void Show(std::string value) const;

    TextStyle style;
    std::optional<int> textId;
    std::map<std::string, std::string, std::less<>> words;

    // Worked out when they are asked for.
    mutable std::string text;
    mutable std::string language;
    mutable std::optional<TextLayout> layout;
    mutable Rect laidOutIn;
    mutable uint64_t fingerprint = 0;
};

}  // namespace tilewyrm
