/*
 * Checks and filters texts typed by the player or built by the game. CheckEmail rests on
 * GetPathPoint, the general regular expression search, while RemoveNotNumber rests on DigitsOf and
 * adds a fallback for a text without digits. The filters take their text by value and edit that
 * copy, so the caller's text stays as it was.
 */
#include <algorithm>
#include <functional>
#include <regex>

#include "engine/core/Utf8.h"
#include "framework/util/Utility.h"

namespace tilewyrm {
namespace {

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

bool FitsNickName(char32_t character) {
    const bool ideograph = character >= U'\u4E00' && character <= U'\u9FA5';
    // The test against 128 must come before the cast: U+0141 would otherwise narrow to 0x41, the
    // letter A, and pass.
    return ideograph || (character < 128 && Utility::str.find(static_cast<char>(character)) != std::string_view::npos);
}

}  // namespace

bool Utility::CheckEmail(const std::string& email) {
    const auto matches = GetPathPoint(email, R"([A-Za-z0-9_.\-]+@([A-Za-z0-9\-]+\.)+[A-Za-z0-9]{2,})");
    // The search finds matches anywhere in the text, so the first must equal the whole of it; a
    // leading space is enough to fail.
    return matches && matches->front() == email;
}

bool Utility::CheckNickName(std::string_view name) {
    // all_of is true for an empty range, so the empty name is refused separately.
    return !name.empty() && std::ranges::all_of(DecodeUtf8(name), FitsNickName);
}

std::optional<std::vector<std::string>> Utility::GetPathPoint(const std::string& value, const std::string& regx) {
    if (value.find_first_not_of(" \t\n\v\f\r") == std::string::npos) return std::nullopt;
    const std::regex pattern(regx);
    std::vector<std::string> matches(std::sregex_token_iterator(value.begin(), value.end(), pattern), {});
    if (matches.empty()) return std::nullopt;
    return matches;
}

std::string Utility::RemoveNumber(std::string key) {
    std::erase_if(key, IsDigit);
    return key;
}

std::string Utility::RemoveNotNumber(std::string key) {
    const std::string digits = DigitsOf(std::move(key));
    return digits.empty() ? "0" : digits;
}

std::string Utility::DigitsOf(std::string text) {
    std::erase_if(text, std::not_fn(IsDigit));
    return text;
}

}  // namespace tilewyrm
