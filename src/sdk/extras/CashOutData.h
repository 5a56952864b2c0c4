#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace tilewyrm::OrbenoSDK {

/// One way to cash out, as the SDK describes it.
struct CashOutData {
    std::string country;
    std::string abbr;
    double amount = 0;
    int32_t gold = 0;
    int32_t days = 0;
    int32_t watch = 0;
};
BOOST_DESCRIBE_STRUCT(CashOutData, (), (country, abbr, amount, gold, days, watch))

/// Wraps a JSON array so that it can be read as a record.
template <class T>
struct Response {
    std::vector<T> list;
    BOOST_DESCRIBE_CLASS(Response, (), (list), (), ())
};

}  // namespace tilewyrm::OrbenoSDK
