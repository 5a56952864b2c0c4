#include "engine/core/Cbor.h"

#include <algorithm>

#include "engine/core/Json.h"

namespace tilewyrm {
namespace {

/// Builds the value as the library's own reader does, but refuses to go deep.
class BoundedReader : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;
    explicit BoundedReader(Json& result) : Base(result) {}

    bool start_object(size_t size) { return ++depth <= kMaxJsonDepth && Base::start_object(size); }
    bool start_array(size_t size) { return ++depth <= kMaxJsonDepth && Base::start_array(size); }
    bool end_object() { return depth-- > 0 && Base::end_object(); }
    bool end_array() { return depth-- > 0 && Base::end_array(); }

private:
    int depth = 0;
};

/// Strings of indefinite length nest without telling the reader, one marker byte for each level. Empty
/// chunks can stand between the markers, so all are counted; a save holds a handful at the most.
bool NestsStrings(std::string_view bytes) {
    constexpr int kMostMarkers = 1024;
    return std::ranges::count_if(bytes, [](char byte) { return byte == '\x5f' || byte == '\x7f'; }) > kMostMarkers;
}

}  // namespace

std::string ToCbor(const Json& value) {
    std::string bytes;
    Json::to_cbor(value, bytes);
    return bytes;
}

std::optional<Json> ParseCbor(std::string_view bytes) {
    if (NestsStrings(bytes)) return std::nullopt;
    try {
        Json value;
        BoundedReader reader(value);
        if (Json::sax_parse(bytes, &reader, Json::input_format_t::cbor)) return value;
    } catch (const Json::exception&) {
    }
    return std::nullopt;
}

}  // namespace tilewyrm
