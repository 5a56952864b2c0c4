#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/core/Record.h"

namespace tilewyrm {

/// Wraps a bare list, so that its JSON form is an object.
template <class T>
struct SerializationList {
    std::vector<T> target;

    std::vector<T>& ToList() { return target; }

    BOOST_DESCRIBE_CLASS(SerializationList, (), (target), (), ())
};

/// Writes and reads a list as `{"target": [...]}`.
namespace SerializeList {

template <class T>
std::string ListToJson(std::vector<T> l) {
    return JsonText(ToJson(SerializationList<T>{std::move(l)}));
}

/// Throws an Error when the text has another shape.
template <class T>
std::vector<T> ListFromJson(std::string_view str) {
    return FromJson<SerializationList<T>>(ParseJson(str).value_or(Json())).ToList();
}

}  // namespace SerializeList
}  // namespace tilewyrm
