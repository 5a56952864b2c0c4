#include "engine/net/Endpoint.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace tilewyrm {

Endpoint Endpoint::Parse(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    std::string_view host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);

    const std::string_view digits = colon == std::string_view::npos ? "" : text.substr(colon + 1);
    const char* const end = digits.data() + digits.size();
    std::uint16_t port = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, port);
    if (host.empty() || error != std::errc() || stop != end) {
        throw std::invalid_argument(fmt::format("\"{}\" is not HOST:PORT", text));
    }
    return {std::string(host), port};
}

std::string Endpoint::ToString() const {
    const bool isIpv6 = host.find(':') != std::string::npos;
    return isIpv6 ? fmt::format("[{}]:{}", host, port) : fmt::format("{}:{}", host, port);
}

}  // namespace tilewyrm
