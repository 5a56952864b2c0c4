#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/net/Url.h"

namespace tilewyrm::backend {

/// Ends a request with an HTTP 4xx status and a plain reason; whatever it had changed is rolled back. Only for requests
/// that are unsigned, malformed or too large: the client sends a request again after an HTTP error, so a page answers
/// whatever its own codes can say, such as a taken name or an unknown account, with a code.
struct Refusal : std::runtime_error {
    static constexpr int kBadRequest = 400;
    static constexpr int kForbidden = 403;
    static constexpr int kNotFound = 404;
    static constexpr int kTooLarge = 413;

    Refusal(int httpStatus, const std::string& reason) : std::runtime_error(reason), status(httpStatus) {}

    int status;
};

/// A whole number that means nothing to the page that reads it, such as a week that no board has. A page answers it
/// with its own refusal code and stores nothing, as it answers any other request that it cannot serve; only where the
/// reply could not be signed, for a "time" that no clock gives, it stays an HTTP error.
struct OutOfBounds : Refusal {
    explicit OutOfBounds(const std::string& key) : Refusal(kBadRequest, key + " is out of range") {}
};

/// The signed values of one request. Reading one that is missing or malformed refuses the request; a whole number
/// outside the bounds that the page reads it with is `OutOfBounds`, however many digits it has.
class Parameters {
public:
    static constexpr size_t kMaxTextSize = 256;

    explicit Parameters(Form signedValues) : values(std::move(signedValues)) {}

    /// Valid UTF-8 without NUL, at most `maxSize` bytes.
    const std::string& Text(const std::string& key, size_t maxSize = kMaxTextSize) const;
    int64_t Integer(const std::string& key, int64_t min = std::numeric_limits<int64_t>::min(),
                    int64_t max = std::numeric_limits<int64_t>::max()) const;
    int Int32(const std::string& key) const;

private:
    Form values;
};

}  // namespace tilewyrm::backend
