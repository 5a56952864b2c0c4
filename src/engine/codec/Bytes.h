#pragma once

#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

/// Adapts strings to the unsigned buffers and `int` lengths of the C libraries behind this folder.
namespace tilewyrm::Bytes {

inline const unsigned char* In(std::string_view bytes) {
    // cppcheck-suppress returnDanglingLifetime ; the view owns nothing
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

inline int Length(std::string_view bytes) {
    if (bytes.size() > std::numeric_limits<int>::max() / 2) throw std::length_error("too many bytes to encode");
    return static_cast<int>(bytes.size());
}

inline void Require(bool succeeded, const char* operation) {
    if (!succeeded) throw std::runtime_error(std::string(operation) + " failed");
}

}  // namespace tilewyrm::Bytes
