#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace tilewyrm {

/// Collects what is logged. Errors that the test has not taken by the end fail it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// Whether any line so far holds this text.
    bool Contains(std::string_view text) const;
    /// The errors, exceptions and failed assertions since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    std::vector<std::string> lines;

private:
    std::vector<std::string> errors;
    LogListener listener;
};

}  // namespace tilewyrm
