#pragma once

#include <string>

#include "engine/core/FileStream.h"

namespace tilewyrm {

/// MD5 digests as 32 lower-case hexadecimal digits, for telling whether something has changed.
class MD5Utils {
public:
    /// Whether two digests differ, whatever their case.
    static bool HaveModify(std::string_view curMD5, std::string_view preMD5);

    /// An empty text is an error, and gives "".
    static std::string GetMD5(std::string_view content);
    static std::string GetMD5(std::span<const uint8_t> data);
    /// Of what is left to read.
    static std::string GetMD5(FileStream& stream);
};

}  // namespace tilewyrm
