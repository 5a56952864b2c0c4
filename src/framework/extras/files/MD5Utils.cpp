/*
 * Turns text, raw bytes or the rest of a stream into a digest through Digest::Md5, and compares
 * two digests letter by letter without regard to case.
 */
#include "framework/extras/files/MD5Utils.h"

#include <algorithm>
#include <array>

#include "engine/codec/Digest.h"
#include "engine/core/Log.h"

namespace tilewyrm {

bool MD5Utils::HaveModify(std::string_view curMD5, std::string_view preMD5) {
    // The parameter is unsigned because std::tolower is undefined for most negative values, which
    // a plain char can hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return !std::ranges::equal(curMD5, preMD5, {}, lower, lower);
}

std::string MD5Utils::GetMD5(std::string_view content) {
    if (!content.empty()) return Digest::Md5(content);
    Log::Error("文件内容为空");
    return "";
}

std::string MD5Utils::GetMD5(std::span<const uint8_t> data) {
    return Digest::Md5(std::string(data.begin(), data.end()));
}

std::string MD5Utils::GetMD5(FileStream& stream) {
    // Chunks are gathered until Read gives 0, so the whole remainder sits in memory before it is
    // hashed.
    std::string bytes;
    std::array<uint8_t, FileStream::kChunkSize> chunk{};
    while (const size_t got = stream.Read(chunk, 0, chunk.size())) bytes.append(chunk.begin(), chunk.begin() + got);
    return Digest::Md5(bytes);
}

}  // namespace tilewyrm
