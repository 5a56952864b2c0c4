#pragma once

#include <nlohmann/json_fwd.hpp>

namespace tilewyrm {

/// A JSON value whose objects keep their members in order. Headers include this file, sources include Json.h.
using Json = nlohmann::ordered_json;

}  // namespace tilewyrm
