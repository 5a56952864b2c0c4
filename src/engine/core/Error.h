#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace tilewyrm {

/// A failure with a formatted message that is fit to show as it stands.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace tilewyrm
