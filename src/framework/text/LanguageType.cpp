/*
 * Translates between the two numberings of the same fifteen languages, and from locale tags into
 * the first of them. Detection runs from a tag through LanguageOfLocale to a LanguageType, and
 * TextLanguageOf then gives the number that the player's record holds. The arrays are indexed by
 * enum value, so their order must follow the enums in the header.
 */
#include "framework/text/LanguageType.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace tilewyrm {

DomainAbbreviation ColumnOf(LanguageType language) {
    using enum DomainAbbreviation;
    // Listed in LanguageType order. RU is 4 there and gives column 7; a value outside the enum
    // makes at() throw.
    constexpr std::array kColumns{CN, EN, TW, VN, RU, ES, KR, ID, DE, TH, JP, FR, IT, PT, TR};
    return kColumns.at(static_cast<size_t>(language));
}

int TextLanguageOf(LanguageType language) {
    // TW is 2 as a LanguageType but 1 as a column, so even the spoken languages need ColumnOf. The
    // result is 0, 1 or 2, which keeps it within the languages the settings list offers.
    const bool chinese = language == LanguageType::CN || language == LanguageType::TW;
    return static_cast<int>(chinese ? ColumnOf(language) : DomainAbbreviation::EN);
}

LanguageType LanguageOfLocale(std::string_view tag) {
    using enum LanguageType;
    // Tags are compared whole and with their case. No tag stands in two rows, so the order of rows
    // does not matter. TH has no row, so a Thai tag falls through to English.
    static const std::pair<LanguageType, std::vector<std::string_view>> kTags[] = {
        {CN, {"zh", "zh-CN", "zh-Hans", "zh-Hans-CN", "zh-Hans-HK", "zh-Hans-MO", "zh-Hans-SG"}},
        {EN, {"en-CN"}},
        {TW, {"zh-Hant", "zh-Hant-CN", "zh-Hant-HK", "zh-Hant-MO", "zh-Hant-TW"}},
        {VN, {"vi", "vi-VN"}},
        {RU, {"ru", "ru-MD", "ru-RU", "ru-UA"}},
        {ES,
         {"es",    "es-419", "es-AR", "es-BO", "es-CL", "es-CO", "es-CR", "es-DO", "es-EC", "es-ES", "es-GQ", "es-GT",
          "es-HN", "es-MX",  "es-NI", "es-PA", "es-PE", "es-PR", "es-PY", "es-SV", "es-US", "es-UY", "es-VE"}},
        {KR, {"ko", "ko-KR"}},
        {ID, {"id", "id-ID"}},
        {DE, {"de", "de-AT", "de-BE", "de-CH", "de-DE", "de-LI", "de-LU"}},
        {JP, {"ja", "ja-JP"}},
        {FR, {"fr_BE", "fr_CA", "fr_CH", "fr_FR", "fr_FR_EURO", "fr_LU", "fr_LU_EURO"}},
        {IT, {"it", "it_CH", "it_IT"}},
        {PT, {"pt", "pt_BR", "pt_GW", "pt_MZ", "pt_PT"}},
        {TR, {"tr", "tr_TR"}},
    };
    for (const auto& [language, tags] : kTags) {
        if (std::ranges::find(tags, tag) != tags.end()) return language;
    }
    // An unlisted Chinese tag such as "zh-Hans-US" still gets Chinese; "nl-NL" and an empty tag
    // get English.
    return tag.starts_with("zh") ? CN : EN;
}

std::string_view NameOf(DomainAbbreviation language) {
    // Listed in DomainAbbreviation order. The views point to literals and so never dangle.
    constexpr std::array kNames{"CN", "TW", "EN", "VN", "ID", "TH", "IT", "RU",
                                "DE", "ES", "PT", "FR", "JP", "KR", "TR"};
    return kNames.at(static_cast<size_t>(language));
}

}  // namespace tilewyrm
