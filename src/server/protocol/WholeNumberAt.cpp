/*
 * Brings both spellings to one text before parsing, so the number 5 and the string "5" both give
 * 5.
 */
#include "server/protocol/WholeNumberAt.h"

#include "engine/core/Json.h"
#include "engine/core/Numbers.h"

namespace tilewyrm::OrbenoFW {

std::optional<int64_t> WholeNumberAt(const Json& object, const char* key) {
    const auto member = object.find(key);
    if (member == object.end()) return std::nullopt;
    return ParseWholeNumber(member->is_string() ? member->get<std::string>() : JsonText(*member));
}

}  // namespace tilewyrm::OrbenoFW
