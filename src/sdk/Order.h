#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace tilewyrm::OrbenoSDK {

/// A payment that the SDK is asked to take.
struct Order {
    /// The store's id of the product.
    std::string productId;
    /// The number under which the game server knows the order.
    std::string devOrderCode;
    std::string serverName;
    std::string user;
    std::string devParams;
};
BOOST_DESCRIBE_STRUCT(Order, (), (productId, devOrderCode, serverName, user, devParams))

}  // namespace tilewyrm::OrbenoSDK
