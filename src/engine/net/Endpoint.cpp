#include "engine/net/Endpoint.h"

#include <fmt/format.h>

#include <cstdint>
#include <stdexcept>

#include "engine/core/Numbers.h"

namespace tilewyrm {

Endpoint Endpoint::Parse(std::string_view text) {
    const size_t colon = text.rfind(':');
    std::string_view host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);

    const std::string_view digits = colon == std::string_view::npos ? "" : text.substr(colon + 1);
    const auto port = ParseNumber<uint16_t>(digits);
    if (host.empty() || !port) {
        throw std::invalid_argument(fmt::format("\"{}\" is not HOST:PORT", text));
    }
    return {std::string(host), *port};
}

std::string Endpoint::ToString() const {
    const bool isIpv6 = host.find(':') != std::string::npos;
    return isIpv6 ? fmt::format("[{}]:{}", host, port) : fmt::format("{}:{}", host, port);
}

}  // namespace tilewyrm
