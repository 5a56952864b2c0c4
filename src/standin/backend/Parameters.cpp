#include "standin/backend/Parameters.h"

#include <charconv>

#include "engine/core/Utf8.h"

namespace tilewyrm::backend {
namespace {

/// Stored texts are later sent to other players, so one that cannot be written as JSON must never get in.
bool IsPlainText(const std::string& text) {
    return text.find('\0') == std::string::npos && EncodeUtf8(DecodeUtf8(text)) == text;
}

}  // namespace

const std::string& Parameters::Text(const std::string& key, size_t maxSize) const {
    const auto found = values.find(key);
    if (found == values.end()) throw Refusal(Refusal::kBadRequest, key + " is missing");
    if (found->second.size() > maxSize) throw Refusal(Refusal::kBadRequest, key + " is too long");
    if (!IsPlainText(found->second)) throw Refusal(Refusal::kBadRequest, key + " is not UTF-8 text");
    return found->second;
}

int64_t Parameters::Integer(const std::string& key, int64_t min, int64_t max) const {
    const std::string& text = Text(key);
    int64_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (stop != text.data() + text.size() || (error != std::errc() && error != std::errc::result_out_of_range)) {
        throw Refusal(Refusal::kBadRequest, key + " is not a whole number");
    }
    // Digits past what 64 bits hold are a number still, past every bound.
    if (error != std::errc() || value < min || value > max) throw OutOfBounds(key);
    return value;
}

int Parameters::Int32(const std::string& key) const {
    return static_cast<int>(Integer(key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace tilewyrm::backend
