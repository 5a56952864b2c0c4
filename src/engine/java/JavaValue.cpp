/*
 * Names values by their Java types and joins those names into the signature of a call.
 */
#include "engine/java/JavaValue.h"

#include "engine/java/JavaProxy.h"

#include <fmt/format.h>

#include <array>

namespace tilewyrm {

std::string JavaTypeName(const JavaValue& value) {
    if (const auto* proxy = std::get_if<std::shared_ptr<JavaProxy>>(&value)) {
        return *proxy ? (*proxy)->InterfaceName() : "null";
    }
    // The names follow the order of JavaValue's alternatives: an int32_t has index 2 and gives
    // "int". The proxy, at index 7, needs no entry because it has returned above.
    constexpr std::array kNames{"null", "boolean", "int", "double", "String", "long[]", "Object"};
    return kNames.at(value.index());
}

std::string JavaSignature(std::string_view method, const JavaArguments& arguments) {
    std::vector<std::string> types;
    for (const JavaValue& argument : arguments) {
        types.push_back(JavaTypeName(argument));
    }
    return fmt::format("{}({})", method, fmt::join(types, ", "));
}

}  // namespace tilewyrm
