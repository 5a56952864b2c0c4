/*
 * Holds a picture's path, name, two flags and a list of strings, and describes them to Boost so
 * that generic code can walk the fields by name.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace tilewyrm {

/// The record of a picture saved on the phone.
struct SavePhoneData {
    SavePhoneData() = default;
    SavePhoneData(std::string _path, std::string _name, bool isHome, bool isSelect, std::vector<std::string> info)
        : path(std::move(_path)),
          name(std::move(_name)),
          isHomeOpen(isHome),
          isImaSelect(isSelect),
          phoneId(std::move(info)) {}

    std::string path;
    std::string name;
    bool isHomeOpen = true;
    bool isImaSelect = false;
    std::vector<std::string> phoneId;
};
// A new field must be listed here as well, or code that goes by the description passes over it.
BOOST_DESCRIBE_STRUCT(SavePhoneData, (), (path, name, isHomeOpen, isImaSelect, phoneId))

}  // namespace tilewyrm
