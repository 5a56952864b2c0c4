#include "engine/layout/Theme.h"

#include "engine/core/Engine.h"
#include "engine/core/Numbers.h"
#include "engine/core/Record.h"
#include "engine/core/Resources.h"

namespace tilewyrm {

Theme::Theme() : theme(std::make_shared<Json>(ReadJsonFile(Resources::Path(kFile)))) {}

const Theme& Theme::Instance() {
    return Engine::Service<Theme>();
}

const Json* Theme::Find(const char* section, const std::string& name) const {
    const auto entries = theme->find(section);
    if (entries == theme->end()) return nullptr;
    const auto entry = entries->find(name);
    return entry == entries->end() ? nullptr : &*entry;
}

Color Theme::GetColor(std::string_view name) const {
    const size_t slash = name.find('/');
    const std::string base(name.substr(0, slash));
    const Json* named = Find("colors", base);
    auto color = Color::Parse(named ? FromJson<std::string>(*named) : base);
    if (color && slash != std::string_view::npos) {
        const auto alpha = ParseNumber<float>(name.substr(slash + 1));
        color = alpha && *alpha <= 1 ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
    }
    if (!color) throw Error("there is no colour \"{}\"", name);
    return *color;
}

const Json& Theme::GetStyle(const std::string& name) const {
    if (const Json* style = Find("styles", name)) return *style;
    throw Error("the theme has no style \"{}\"", name);
}

std::vector<std::string> Theme::Fonts() const {
    return FromJson<std::vector<std::string>>(theme->value("fonts", Json::array()));
}

}  // namespace tilewyrm
