#pragma once

#include <string_view>

namespace tilewyrm {

inline constexpr int kLanguageCount = 15;
/// The first languages of either numbering are those that the screens speak.
inline constexpr int kTextLanguageCount = 3;

/// A language as the device-locale detection finds it, and as a language button's name holds it.
enum class LanguageType { CN, EN, TW, VN, RU, ES, KR, ID, DE, TH, JP, FR, IT, PT, TR };

/// A language as a column of the `Language` table, and as `PlayerData::curLanguage` holds it.
enum class DomainAbbreviation { CN, TW, EN, VN, ID, TH, IT, RU, DE, ES, PT, FR, JP, KR, TR };

DomainAbbreviation ColumnOf(LanguageType language);

/// The value of `PlayerData::curLanguage` for a language: everything but Chinese reads English.
int TextLanguageOf(LanguageType language);

/// The language of a BCP 47 locale tag; English when nothing else fits.
LanguageType LanguageOfLocale(std::string_view tag);

/// "CN", "TW", "EN" and so on.
std::string_view NameOf(DomainAbbreviation language);

}  // namespace tilewyrm
