#pragma once

#include <string>
#include <string_view>

namespace tilewyrm {

/// A host and a TCP port, written "HOST:PORT", or "[HOST]:PORT" for an IPv6 address.
struct Endpoint {
    std::string host;
    int port = 0;

    /// Throws `std::invalid_argument` for any other text.
    static Endpoint Parse(std::string_view text);
    std::string ToString() const;
};

}  // namespace tilewyrm
