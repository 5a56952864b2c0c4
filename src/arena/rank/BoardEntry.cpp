/*
 * Turns loosely typed board entries into names, numbers and attribute lists, replacing what does
 * not fit with nothing or 0. Name and SmallNumber build on Text and Number, so each type rule is
 * kept in one place.
 */
#include "arena/rank/BoardEntry.h"

#include <sstream>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "server/protocol/WholeNumberAt.h"

namespace tilewyrm::BoardEntry {

std::optional<std::string> Text(const Json& entry, const char* key) {
    const auto member = entry.find(key);
    if (member == entry.end()) return std::nullopt;
    if (member->is_string()) return member->get<std::string>();
    if (member->is_number_integer()) return JsonText(*member);
    return std::nullopt;
}

int64_t Number(const Json& entry, const char* key) {
    return OrbenoFW::WholeNumberAt(entry, key).value_or(0);
}

int SmallNumber(const Json& entry, const char* key) {
    const int64_t number = Number(entry, key);
    // Checks the range before narrowing, so 3000000000 becomes 0 instead of a wrapped negative
    // number.
    return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

std::optional<std::string> Name(const Json& entry) {
    const auto text = Text(entry, "pm_ext1");
    if (!text) return std::nullopt;
    return OneLineName(*text);
}

std::string AttributeText(const AttributeList& attributes) {
    return JsonText(Json(attributes));
}

AttributeList ParseAttributeText(std::string text) {
    std::erase_if(text, [](char character) { return character == '[' || character == ']'; });
    AttributeList attributes;
    std::istringstream pieces(text);
    for (std::string piece; std::getline(pieces, piece, ',');) {
        // Skipped pieces leave no gap: "[3,x,10]" gives 3 and 10, with 10 now second. Callers that
        // rely on positions must check the length.
        if (const auto value = ParseWholeNumber(piece)) attributes.push_back(*value);
    }
    return attributes;
}

}  // namespace tilewyrm::BoardEntry
