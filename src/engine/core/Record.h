#pragma once

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Json.h"

// A record is a struct with a BOOST_DESCRIBE_STRUCT field list. That one list gives its JSON form, and through that
// its binary one. Fields are flags, numbers, enumerations, texts, records, and vectors or optionals of those.

namespace tilewyrm {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

/// What reading does about a field that the JSON lacks.
enum class MissingFields { KeepDefault, Reject };

/// Calls `visit(name, field)` for each field in declaration order.
template <class T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
    using namespace boost::describe;
    using Fields = describe_members<std::remove_const_t<T>, mod_public | mod_inherited>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, record.*field.pointer); });
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (Record<T>) {
        Json object = Json::object();
        ForEachField(value, [&](const char* name, const auto& field) { object[name] = ToJson(field); });
        return object;
    } else if constexpr (std::is_same_v<T, Json> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (requires { value.has_value(); }) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (requires { value.begin(); }) {
        Json array = Json::array();
        for (const auto& item : value) array.push_back(ToJson(item));
        return array;
    } else {
        return value;
    }
}

/// Reads a number, refusing one that T cannot hold.
template <class T>
T NumberFromJson(const Json& json) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) throw Error("expected a number");
        const double number = json.get<double>();
        if (std::abs(number) <= std::numeric_limits<T>::max()) return static_cast<T>(number);
    } else {
        if (!json.is_number_integer()) throw Error("expected a whole number");
        const bool fits =
            json.is_number_unsigned() ? std::in_range<T>(json.get<uint64_t>()) : std::in_range<T>(json.get<int64_t>());
        if (fits) return json.get<T>();
    }
    throw Error("the number is out of range");
}

namespace detail {

/// Whether `path` names one of `laterFields`.
inline bool IsLaterField(std::string_view path, std::span<const char* const> laterFields) {
    for (const char* name : laterFields) {
        if (path == name) return true;
    }
    return false;
}

/// FromJson, at `path`: the names of the fields on the way from the top record, joined by dots. A list's items and an
/// optional's value stand at the path of the list or the optional.
template <class T>
T FromJsonAt(const Json& json, MissingFields missing, std::span<const char* const> laterFields,
             const std::string& path) {
    if constexpr (Record<T>) {
        if (!json.is_object()) throw Error("expected an object");
        T record{};
        ForEachField(record, [&]<class Field>(const char* name, Field& field) {
            // Paths are needed only to name later fields.
            const std::string fieldPath = laterFields.empty() ? std::string() : path.empty() ? name : path + "." + name;
            const auto member = json.find(name);
            try {
                if (member != json.end()) {
                    field = FromJsonAt<Field>(*member, missing, laterFields, fieldPath);
                } else if (missing == MissingFields::Reject && !IsLaterField(fieldPath, laterFields)) {
                    throw Error("missing");
                }
            } catch (const Error& error) {
                throw Error("{}: {}", name, error.what());
            }
        });
        return record;
    } else if constexpr (std::is_same_v<T, Json>) {
        return json;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) throw Error("expected a text");
        return json.get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) throw Error("expected true or false");
        return json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(NumberFromJson<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return NumberFromJson<T>(json);
    } else if constexpr (requires(T optional) { optional.has_value(); }) {
        return json.is_null() ? T() : T(FromJsonAt<typename T::value_type>(json, missing, laterFields, path));
    } else {
        if (!json.is_array()) throw Error("expected a list");
        T items;
        for (const auto& item : json)
            items.push_back(FromJsonAt<typename T::value_type>(item, missing, laterFields, path));
        return items;
    }
}

}  // namespace detail

/// Reads a whole value or none: a wrong type or range anywhere throws an Error that names the field.
template <class T>
T FromJson(const Json& json, MissingFields missing = MissingFields::KeepDefault) {
    return detail::FromJsonAt<T>(json, missing, {}, "");
}

/// Reads a stored record, which must hold every field but those in `laterFields`: fields that the record, or a record
/// within it, gained after copies were first stored, which such a copy lacks and which then take their defaults. A
/// field within is named by its path from the top, as "keptGrants.unlimitedEnd" names that field of every kept grant.
template <Record T>
T FromStoredJson(const Json& json, std::span<const char* const> laterFields) {
    return detail::FromJsonAt<T>(json, MissingFields::Reject, laterFields, "");
}

}  // namespace tilewyrm
