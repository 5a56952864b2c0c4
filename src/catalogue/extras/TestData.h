#pragma once

#include <boost/describe/class.hpp>
#include <map>
#include <string>
#include <vector>

namespace tilewyrm {

/// A sample data asset, read from JSON like any record.
struct TestData {
    int id = 0;
    std::string namestr;
    bool iscanread = false;
    std::vector<float> list;
    /// Not stored: it starts empty.
    std::map<double, char16_t> keyValuePairs;
};

BOOST_DESCRIBE_STRUCT(TestData, (), (id, namestr, iscanread, list))

}  // namespace tilewyrm
